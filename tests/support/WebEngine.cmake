# Qt's web engine frees some of its own objects under the wrong size and never frees others. The one case
# that starts it runs without those two checks.
set_tests_properties(News.ReadsAnArticleInTheRealWebView PROPERTIES
    ENVIRONMENT ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=0)
