/*
 * Builds the lock name and the panel mark from one shared identity, so both vary together with
 * program name and user.
 */
#include "InstanceName.h"

#include "Settings.h"

namespace {

// "Corvanta.<exe name>.<user SID>"
std::wstring Identity(std::wstring_view exeName, std::wstring_view userSid)
{
    const std::string_view vendor(kVendorKey);
    std::wstring identity(vendor.begin(), vendor.end());  // ASCII
    identity += L'.';
    identity += exeName;
    identity += L'.';
    identity += userSid;
    return identity;
}

}  // namespace

std::wstring InstanceLockName(std::wstring_view exeName, std::wstring_view userSid)
{
    // The Local prefix confines the lock to one log-on session; window properties have no such
    // namespace.
    return L"Local\\" + Identity(exeName, userSid);
}

std::wstring PanelMarkName(std::wstring_view exeName, std::wstring_view userSid)
{
    return Identity(exeName, userSid) + L".Panel";
}
