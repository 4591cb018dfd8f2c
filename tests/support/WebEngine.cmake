# Qt's web engine frees some of its own objects under the wrong size and never frees others. The cases that
# start it run without those two checks.
set_tests_properties(NewsTest.ReadsAnArticleInTheRealWebView NewsTest.ALinkInAnArticleStartsNoOtherProgram
    NewsTest.ShowsAnArticleWhileItsPicturesAreOnTheirWay NewsTest.ShowsAnArticleThatTricklesInOnceItHasTextToRead
    NewsTest.SaysAnArticleThatCannotBeReadByItsDeadlineIsNotAvailableAndHangsUp
    NewsTest.KeepsAnArticleOnDisplayWhenItsPictureHasNotComeByTheDeadline
    NewsTest.HangsUpOnAnArticleWithoutEndByTheDeadlineAndKeepsWhatItShows
    PROPERTIES ENVIRONMENT ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=0)
