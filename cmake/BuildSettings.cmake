# What a publisher chooses for an edition. These reach the game through src/config.hpp.

set(DV_PUBLISH_FOR_APP_STORE 2 CACHE STRING
    "Store target: 1 Apple, 2 Google, 3 Amazon, 4 Samsung, 5 Steam Mac, 6 Steam PC")
option(DV_PUBLISH_ON_DESKTOP "Desktop layouts and wording" OFF)
option(DV_APP_SKIP_INTRO "Start at the saved scene instead of the launch screen" OFF)

set(DV_VIDEO_SITE "https://video.example.com" CACHE STRING "The site that hosts the walkthrough videos")
set(DV_DEVELOPER_TOOLS_CODE "wenlox" CACHE STRING "Six lower-case letters that open the developer tools")

# The maker's addresses. The defaults lie in a reserved domain, so that they reach nobody's server.
set(DV_WEBSITE "https://lanternmoth.example" CACHE STRING "The maker's website, without a closing slash")
set(DV_NOTICE_ENDPOINT "https://news.lanternmoth.example" CACHE STRING "Serves new-game-notification.json")
set(DV_NEWSLETTER "https://lanternmoth.example/newsletter" CACHE STRING "The newsletter's sign-up form")
set(DV_FACEBOOK "https://facebook.example/lanternmothgames" CACHE STRING "The maker's Facebook page")
set(DV_TWITTER "https://twitter.example/lanternmothgames" CACHE STRING "The maker's Twitter page")
set(DV_INSTAGRAM "https://instagram.example/lanternmothgames" CACHE STRING "The maker's Instagram page")
set(DV_YOUTUBE "https://youtube.example/lanternmothgames" CACHE STRING "The maker's YouTube channel")

# What the stores know the maker and the games by. The defaults are placeholders that name no real product.
set(DV_MAKER_APPLE_NUMBER "100" CACHE STRING "The maker's Apple developer number")
set(DV_MAKER_NAME "Lantern Moth Games" CACHE STRING "The maker's developer name on Google and Steam")
set(DV_MAKER_AMAZON_PACKAGE "example.lanternmoth.saltmarsh_light" CACHE STRING
    "The game whose Amazon page leads to the maker's list")

# dv_store_ids(<game key> <placeholder number> <result>) declares the setting DV_STORE_IDS_<game key>, and
# gives its value as a C++ initialiser.
function(dv_store_ids key number result)
    set(package example.lanternmoth.${key})
    set(DV_STORE_IDS_${key} "1${number},2${number},${package},${package},${package}.samsung," CACHE STRING
        "Apple desktop number, Apple mobile number, Google, Amazon and Samsung packages, Steam number")
    string(REPLACE "," "\", \"" ids "${DV_STORE_IDS_${key}}")
    set(${result} "{\"${ids}\"}" PARENT_SCOPE)
endfunction()

dv_store_ids(dezavivedo_vavide 10 DV_OWN_STORE_IDS)

# In the order of the more-games screen. Each has a picture in assets/images/scenes_more_games.
set(DV_OTHER_GAMES "")
set(number 10)
foreach(key saltmarsh_light the_ninth_orchard winter_observatory clockwork_reef ember_canyon the_paper_city
            dezavivedo_vavide_2 moonwell_abbey the_sunken_railway)
    math(EXPR number "${number} + 1")
    dv_store_ids(${key} ${number} ids)
    string(APPEND DV_OTHER_GAMES "{\"${key}\", ${ids}}, ")
endforeach()

if(NOT DV_PUBLISH_FOR_APP_STORE MATCHES "^[1-6]$")
    message(FATAL_ERROR "DV_PUBLISH_FOR_APP_STORE must be 1 to 6, not '${DV_PUBLISH_FOR_APP_STORE}'")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.hpp.in generated/build_settings.hpp @ONLY)
