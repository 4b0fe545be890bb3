/*
 * Asks a window's client object for its name, value, role and window in turn; a question that
 * fails leaves that field at its default, so an object that answers only in part still gives a
 * result.
 */
#include "accessible_read.h"

#include <oleacc.h>

#include "e2e_support.h"

namespace e2e {

namespace {

// Takes over the BSTR and frees it, so the caller must not touch it afterwards. Null is a valid
// empty BSTR and gives an empty string.
std::string FromBstr(BSTR text)
{
    if (!text) {
        return {};
    }
    std::string utf8 = Narrow(std::wstring(text, ::SysStringLen(text)));
    ::SysFreeString(text);
    return utf8;
}

// COM for the driver's thread, once: the objects come from another process through it.
void InitializeCom()
{
    // A static initializer runs once in the process, so only the thread of the first read enters
    // the apartment.
    static const HRESULT initialized = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)initialized;
}

}  // namespace

std::optional<AccessibleText> ReadAccessible(HWND hwnd)
{
    InitializeCom();
    IAccessible* object = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&object))) ||
        !object) {
        return std::nullopt;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    AccessibleText text;
    BSTR name = nullptr;
    if (SUCCEEDED(object->get_accName(self, &name))) {
        text.name = FromBstr(name);
    }
    BSTR value = nullptr;
    if (SUCCEEDED(object->get_accValue(self, &value))) {
        text.value = FromBstr(value);
    }
    VARIANT role{};
    // A role may also come as text; only a number is taken, otherwise role stays 0.
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) {
        text.role = role.lVal;
    }
    ::WindowFromAccessibleObject(object, &text.window);
    object->Release();
    return text;
}

bool UnderWine()
{
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace e2e
