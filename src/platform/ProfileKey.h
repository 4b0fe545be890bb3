#pragma once

#include <string>
#include <string_view>

// "Software\<vendor>\<appName>\<section>", under HKEY_CURRENT_USER: the one place an application's
// settings and its other stored choices live.
inline std::string ProfileKeyPath(std::string_view vendor, std::string_view appName, std::string_view section)
{
    std::string path = "Software\\";
    path.append(vendor).append("\\").append(appName).append("\\").append(section);
    return path;
}
