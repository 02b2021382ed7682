# Build-time settings of the app. Each one can be overridden at run time by the
# environment variable VERDANTA_<NAME>. Keys and ids default to empty, which
# leaves the service they belong to unsupported.
set(VERDANTA_API_URL "http://127.0.0.1:8080" CACHE STRING "Content server base address")
set(VERDANTA_WEBSITE_URL "https://verdanta.example/" CACHE STRING "Product web site")
set(VERDANTA_NURSERY_URL "https://verdanta.example/the-nurseries/" CACHE STRING "Nursery finder page")
set(VERDANTA_PRIVACY_URL "https://verdanta.example/privacy/" CACHE STRING "Privacy notice page")
set(VERDANTA_SOCIAL_URL "" CACHE STRING "Brand's social-network page")
set(VERDANTA_FEED_DIALOG_URL "" CACHE STRING "Social network feed-dialog address")
set(VERDANTA_GA_TRACKING_ID "" CACHE STRING "Google Analytics tracking id")
set(VERDANTA_FACEBOOK_APP_ID "" CACHE STRING "Facebook application id")
set(VERDANTA_BUGSNAG_KEY "" CACHE STRING "Crash-report service API key (32 hex digits)")
set(VERDANTA_TEST_EMAIL "" CACHE STRING "Reserved test address of the e-mail form")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
