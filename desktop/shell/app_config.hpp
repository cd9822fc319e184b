#pragma once

#include <string_view>

// The settings the program runs with, fixed when it is built.
namespace pelora::desktop {

inline constexpr std::string_view kProductName = "Pelora";
// The reverse domain name after which the data folder and the single-instance name go.
inline constexpr std::string_view kIdentifier = "de.pelora.desktop";
inline constexpr std::string_view kDeepLinkScheme = "pelora";
// The scheme on which the window serves the embedded interface; never the deep-link one.
inline constexpr std::string_view kInterfaceScheme = "pelora-ui";
inline constexpr std::string_view kInterfaceOrigin = "pelora-ui://app";

// The public key (a minisign key file in Base64) that proves a build is the maker's own.
// Release builds set it; without one the program offers no updates.
inline constexpr std::string_view kUpdaterPublicKey = "";

inline constexpr int kWindowWidth = 1280;
inline constexpr int kWindowHeight = 820;
inline constexpr int kWindowMinWidth = 960;
inline constexpr int kWindowMinHeight = 600;

// The configured policy; "script-src" is added per page with the hashes of the scripts.
inline constexpr std::string_view kContentSecurityPolicy =
    "default-src 'self'; "
    "style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: blob:; "
    "font-src 'self' data:; "
    "connect-src 'self' ipc: http://ipc.localhost https://musiksuche.pelora.de https://musik.pelora.de; "
    "media-src 'self' blob: https://hoerproben.pelora.de https://musik.pelora.de";

}  // namespace pelora::desktop
