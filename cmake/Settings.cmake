# Site addresses, advert units and store identifiers. Set one when configuring, for example
# -DORVENA_WEBSITE_URL=https://blog.example.org; the code reads it as Settings::website_url.
macro(orvena_setting name default description)
    set(ORVENA_${name} "${default}" CACHE STRING "${description}")
endmacro()

orvena_setting(WEBSITE_URL https://news.orvena.example "The news blog, a WordPress site; no trailing slash")
orvena_setting(BACKEND_URL https://api.orvena.example "The e-mail registration service; no trailing slash")
orvena_setting(MAKER_URL https://valtrin.example "The maker's web site; no trailing slash")
orvena_setting(NUTRITION_PARTNER_URL https://palunet.example "The nutrition partner's web site")
orvena_setting(PHARMACY_PARTNER_URL https://serdova.example "The online pharmacy partner's web site")
orvena_setting(SPONSOR_URL https://sponsor.example "The site that the full-screen sponsor overlay opens")

orvena_setting(BANNER_UNIT_ANDROID example-banner-android "Banner advert unit on Android")
orvena_setting(BANNER_UNIT_IOS example-banner-ios "Banner advert unit on every other system")
orvena_setting(INTERSTITIAL_UNIT_ANDROID example-interstitial-android "Full-screen advert unit on Android")
orvena_setting(INTERSTITIAL_UNIT_IOS example-interstitial-ios "Full-screen advert unit on every other system")
orvena_setting(IAD_ACCOUNT_ID "" "iAd account identifier")

orvena_setting(ANDROID_STORE_ID com.example.orvena "The package identifier in the Android store")
orvena_setting(IOS_STORE_ID 0000000000 "The numeric identifier in the iOS store")
orvena_setting(ANDROID_STORE_URL https://android-store.example/details?id= "The Android store page, up to the identifier")
orvena_setting(IOS_STORE_URL https://ios-store.example/app/id "The iOS store page, up to the identifier")

configure_file(${CMAKE_CURRENT_LIST_DIR}/Settings.h.in ${PROJECT_BINARY_DIR}/include/settings/Settings.h @ONLY)
add_library(orvena_settings INTERFACE)
target_include_directories(orvena_settings INTERFACE ${PROJECT_BINARY_DIR}/include/settings)
