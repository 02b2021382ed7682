# Build-time settings of the app. Each one can be overridden at run time by the
# environment variable VERDANTA_<NAME>. Keys and ids default to empty, which
# leaves the service they belong to unsupported.
set(VERDANTA_API_URL "http://127.0.0.1:8080" CACHE STRING "Content server base address")
set(VERDANTA_WEBSITE_URL "https://verdanta.example/" CACHE STRING "Product web site")
set(VERDANTA_NURSERY_URL "https://verdanta.example/" CACHE STRING "Site of the nursery finder page (the app adds the page path)")
set(VERDANTA_PRIVACY_URL "https://verdanta.example/privacy/" CACHE STRING "Privacy notice page")
set(VERDANTA_SOCIAL_URL "" CACHE STRING "Brand's social-network page")
set(VERDANTA_FEED_DIALOG_URL "" CACHE STRING "Social network feed-dialog address")
set(VERDANTA_GA_MEASUREMENT_ID "" CACHE STRING "Google Analytics measurement id of the stream")
set(VERDANTA_GA_API_SECRET "" CACHE STRING "Google Analytics Measurement Protocol API secret")
set(VERDANTA_GA_ENDPOINT "https://www.google-analytics.com" CACHE STRING "Google Analytics collection base address")
set(VERDANTA_FIREBASE_APP_ID "" CACHE STRING "Firebase app id of the app stream")
set(VERDANTA_FIREBASE_API_SECRET "" CACHE STRING "Measurement Protocol API secret of the app stream")
set(VERDANTA_FIREBASE_ENDPOINT "https://www.google-analytics.com" CACHE STRING "Firebase Analytics collection base address")
set(VERDANTA_FACEBOOK_APP_ID "" CACHE STRING "Facebook application id")
set(VERDANTA_FACEBOOK_CLIENT_TOKEN "" CACHE STRING "Facebook client token of the app")
set(VERDANTA_FACEBOOK_ENDPOINT "https://graph.facebook.com" CACHE STRING "Facebook Graph API base address")
set(VERDANTA_BUGSNAG_KEY "" CACHE STRING "Crash-report service API key (32 hex digits)")
set(VERDANTA_BUGSNAG_ENDPOINT "https://notify.bugsnag.com" CACHE STRING "Crash-report service base address")
set(VERDANTA_TEST_EMAIL "" CACHE STRING "Reserved test address of the e-mail form")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
