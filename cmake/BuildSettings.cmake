# What a publisher chooses for an edition. These reach the game through src/config.hpp.

set(DV_PUBLISH_FOR_APP_STORE 2 CACHE STRING
    "Store target: 1 Apple, 2 Google, 3 Amazon, 4 Samsung, 5 Steam Mac, 6 Steam PC")
option(DV_PUBLISH_ON_DESKTOP "Desktop layouts and wording" OFF)
option(DV_APP_SKIP_INTRO "Start at the saved scene instead of the launch screen" OFF)

set(DV_VIDEO_SITE "https://video.example.com" CACHE STRING "The site that hosts the walkthrough videos")

if(NOT DV_PUBLISH_FOR_APP_STORE MATCHES "^[1-6]$")
    message(FATAL_ERROR "DV_PUBLISH_FOR_APP_STORE must be 1 to 6, not '${DV_PUBLISH_FOR_APP_STORE}'")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.hpp.in generated/build_settings.hpp @ONLY)
