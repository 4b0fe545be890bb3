/*
 * Gives a window a name, and if asked its text as value, for screen readers. SetAccessibleName
 * stores both in a holder and subclasses the window; NamedWindowProc then answers WM_GETOBJECT for
 * the client area with a NamedAccessible, which wraps the system's standard object and replaces
 * just those two answers. The holder list is the shared state: window procedure and accessible
 * objects look up the holder by window handle at each call, and WM_NCDESTROY removes it. The list
 * has no lock, so all of this belongs on the UI thread.
 */
#include "AccessibleName.h"

#include <oleacc.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "SystemLibrary.h"
#include "Utf16.h"

namespace {


// What one window answers, kept in a window property until WM_NCDESTROY.
struct NameHolder {
    // The key HolderOf searches by.
    HWND hWnd = nullptr;
    // The procedure the window had before it was subclassed: other messages are passed on to it,
    // and it is put back at WM_NCDESTROY.
    WNDPROC previous = nullptr;
    std::wstring name;
    // With kStandard the system's object answers for the value; kWindowText makes get_accValue
    // read the window's text instead.
    AccessibleValue value = AccessibleValue::kStandard;
};

// oleacc, ole32 and oleaut32 are loaded at the first WM_GETOBJECT, never at start: most runs have
// no screen reader, and their load time is not spent.
struct Accessibility {
    decltype(&::CreateStdAccessibleObject) createStd = nullptr;
    decltype(&::LresultFromObject) lresultFromObject = nullptr;
    decltype(&::SysAllocStringLen) sysAllocStringLen = nullptr;
    // True only when all three entry points were found and COM is ready on this thread. The
    // pointers must not be called otherwise, as any of them may be null.
    bool usable = false;
};

const Accessibility& TheAccessibility()
{
    // Runs once, on first use. A failure is remembered as well: with usable false, later requests
    // go to the window's own procedure without another attempt to load.
    static const Accessibility loaded = [] {
        Accessibility a;
        HMODULE ole32 = LoadSystemLibrary(L"ole32.dll");
        HMODULE oleacc = LoadSystemLibrary(L"oleacc.dll");
        HMODULE oleaut32 = LoadSystemLibrary(L"oleaut32.dll");
        // The object is handed out through COM, which this thread then needs; it keeps it until
        // the process ends. A thread already in an apartment keeps its own.
        using CoInitializeExFn = HRESULT(WINAPI*)(void*, DWORD);
        const auto coInitializeEx = SystemEntry<CoInitializeExFn>(ole32, "CoInitializeEx");
        a.createStd = SystemEntry<decltype(&::CreateStdAccessibleObject)>(oleacc, "CreateStdAccessibleObject");
        a.lresultFromObject = SystemEntry<decltype(&::LresultFromObject)>(oleacc, "LresultFromObject");
        a.sysAllocStringLen = SystemEntry<decltype(&::SysAllocStringLen)>(oleaut32, "SysAllocStringLen");
        const HRESULT com = coInitializeEx ? coInitializeEx(nullptr, COINIT_APARTMENTTHREADED) : E_FAIL;
        // RPC_E_CHANGED_MODE means the thread already has COM in another apartment model, which
        // serves as well. S_FALSE, for COM already initialised in the same model, passes
        // SUCCEEDED.
        a.usable =
            a.createStd && a.lresultFromObject && a.sysAllocStringLen && (SUCCEEDED(com) || com == RPC_E_CHANGED_MODE);
        return a;
    }();
    return loaded;
}

// Every named window's holder, until its WM_NCDESTROY. The windows are the UI thread's, and COM
// brings a screen reader's calls to that thread too. A handful of windows: a search here costs
// nothing beside a window property, which Wine reads by a server request on every message.
std::vector<std::unique_ptr<NameHolder>>& Holders()
{
    static std::vector<std::unique_ptr<NameHolder>> holders;
    return holders;
}

// The returned pointer survives growth of the list, because the vector moves the unique_ptrs and
// not the holders themselves. It dangles once ForgetHolder has run for that window.
NameHolder* HolderOf(HWND hWnd)
{
    for (const std::unique_ptr<NameHolder>& holder : Holders()) {
        if (holder->hWnd == hWnd) {
            return holder.get();
        }
    }
    return nullptr;
}

void ForgetHolder(HWND hWnd)
{
    std::erase_if(Holders(), [hWnd](const std::unique_ptr<NameHolder>& holder) { return holder->hWnd == hWnd; });
}

// The system's object for the window, with the name and value asked for. It holds the window
// handle only and reads the holder through it at each call, so an object that a screen reader
// keeps after the window is gone touches no freed memory.
class NamedAccessible final : public IAccessible, public IOleWindow {
public:
    // Takes over the caller's reference to the standard object, without an AddRef of its own; the
    // last Release gives it back.
    NamedAccessible(HWND hWnd, IAccessible* standard) : m_hWnd(hWnd), m_standard(standard) {}
    NamedAccessible(const NamedAccessible&) = delete;
    NamedAccessible& operator=(const NamedAccessible&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (!ppv) {
            return E_POINTER;
        }
        // IUnknown is reached through both base classes, so the cast has to name one. COM compares
        // objects by their IUnknown pointer, which therefore must be the same at every request.
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
            *ppv = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // WindowFromAccessibleObject asks for the window through it.
        if (riid == __uuidof(IOleWindow)) {
            *ppv = static_cast<IOleWindow*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&m_refs)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because m_refs is gone after the delete, yet the result is
        // still needed. The interlocked result also makes sure that just one caller sees 0.
        const LONG refs = ::InterlockedDecrement(&m_refs);
        if (refs == 0) {
            m_standard->Release();
            delete this;
        }
        return static_cast<ULONG>(refs);
    }

    HRESULT STDMETHODCALLTYPE GetWindow(HWND* phwnd) override
    {
        if (!phwnd) {
            return E_POINTER;
        }
        *phwnd = m_hWnd;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // From here on, whatever concerns neither the name, the value nor the window handle goes
    // unchanged to the standard object, so role, state, location and children stay what the system
    // reports.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) override { return m_standard->GetTypeInfoCount(pctinfo); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID lcid, ITypeInfo** info) override
    {
        return m_standard->GetTypeInfo(i, lcid, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override
    {
        return m_standard->GetIDsOfNames(riid, names, count, lcid, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* excep, UINT* argErr) override
    {
        return m_standard->Invoke(id, riid, lcid, flags, params, result, excep, argErr);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return m_standard->get_accParent(p); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* p) override { return m_standard->get_accChildCount(p); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT v, IDispatch** p) override { return m_standard->get_accChild(v, p); }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* pszName) override
    {
        // Children of the window, and a window whose holder is already gone, get the standard
        // object's answer. The holder is looked up afresh, so a name changed after this object was
        // handed out is seen at the next call.
        const NameHolder* holder = Self(child) ? HolderOf(m_hWnd) : nullptr;
        if (!holder) {
            return m_standard->get_accName(child, pszName);
        }
        return Bstr(holder->name, pszName);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* pszValue) override
    {
        const NameHolder* holder = Self(child) ? HolderOf(m_hWnd) : nullptr;
        if (!holder || holder->value != AccessibleValue::kWindowText) {
            return m_standard->get_accValue(child, pszValue);
        }
        // The text is read at the time of the call, so the value follows the window without
        // another SetAccessibleName. The length may come out larger than the real text, hence the
        // resize to the count actually copied; the extra character makes room for the terminating
        // null.
        const int length = ::GetWindowTextLengthW(m_hWnd);
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        text.resize(static_cast<size_t>(::GetWindowTextW(m_hWnd, text.data(), length + 1)));
        return Bstr(text, pszValue);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT v, BSTR* p) override
    {
        return m_standard->get_accDescription(v, p);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT v, VARIANT* p) override { return m_standard->get_accRole(v, p); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT v, VARIANT* p) override { return m_standard->get_accState(v, p); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT v, BSTR* p) override { return m_standard->get_accHelp(v, p); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT v, long* topic) override
    {
        return m_standard->get_accHelpTopic(file, v, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT v, BSTR* p) override
    {
        return m_standard->get_accKeyboardShortcut(v, p);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* p) override { return m_standard->get_accFocus(p); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* p) override { return m_standard->get_accSelection(p); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT v, BSTR* p) override
    {
        return m_standard->get_accDefaultAction(v, p);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT v) override { return m_standard->accSelect(flags, v); }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT v) override
    {
        return m_standard->accLocation(x, y, w, h, v);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long dir, VARIANT start, VARIANT* end) override
    {
        return m_standard->accNavigate(dir, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* p) override
    {
        return m_standard->accHitTest(x, y, p);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT v) override { return m_standard->accDoDefaultAction(v); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT v, BSTR name) override { return m_standard->put_accName(v, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT v, BSTR value) override
    {
        return m_standard->put_accValue(v, value);
    }

private:
    // Private, so that the object can live only on the heap and end only through Release.
    ~NamedAccessible() = default;

    // CHILDID_SELF means the window itself rather than one of its parts. The variant's type has to
    // be checked first, since lVal holds a number only for VT_I4.
    static bool Self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

    // By COM's convention the caller frees the string. An empty text still yields an allocated,
    // empty BSTR, so null here means that memory ran out.
    static HRESULT Bstr(const std::wstring& text, BSTR* out)
    {
        if (!out) {
            return E_POINTER;
        }
        *out = TheAccessibility().sysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    // Starts at the creator's own reference, the one AnswerGetObject drops at its end.
    LONG m_refs = 1;
    HWND m_hWnd;
    IAccessible* m_standard;  // owned: released with the last reference
};

// Builds the object for one WM_GETOBJECT request and packs it into the message's result. A return
// of 0 means no answer could be made, and NamedWindowProc then lets the previous procedure answer
// as if the window had no name.
LRESULT AnswerGetObject(HWND hWnd, WPARAM wParam)
{
    const Accessibility& a = TheAccessibility();
    if (!a.usable) {
        return 0;
    }
    IAccessible* standard = nullptr;
    if (FAILED(a.createStd(hWnd, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))) ||
        !standard) {
        return 0;
    }
    auto* named = new (std::nothrow) NamedAccessible(hWnd, standard);
    if (!named) {
        // No wrapper exists to own the standard object yet, so it is released here. Once the
        // wrapper is made, its last Release does this.
        standard->Release();
        return 0;
    }
    // The answer holds its own reference; ours ends here.
    const LRESULT answer = a.lresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(named));
    named->Release();
    return answer;
}

// Stands in front of the window's own procedure from the first SetAccessibleName until
// WM_NCDESTROY. Without a holder the original procedure is unknown, which leaves only the system's
// default handling.
LRESULT CALLBACK NamedWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    NameHolder* holder = HolderOf(hWnd);
    if (!holder) {
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    }
    // Copied out because ForgetHolder below destroys the holder, while the previous procedure must
    // still receive WM_NCDESTROY.
    const WNDPROC previous = holder->previous;
    // OBJID_CLIENT is a negative 32-bit number, and in a 64-bit process the upper half of lParam
    // may not carry its sign. Comparing the low 32 bits matches either way.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (const LRESULT answer = AnswerGetObject(hWnd, wParam)) {
            return answer;
        }
    } else if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        // Windows reuses handle values: a holder left behind would lend its name to a later window
        // with the same handle.
        ForgetHolder(hWnd);
    }
    // SetWindowLongPtrW may return a special handle instead of a real address when the old
    // procedure is an ANSI one. CallWindowProcW understands both; a direct call would not.
    return ::CallWindowProcW(previous, hWnd, message, wParam, lParam);
}

}  // namespace

// The first call for a window subclasses it; later ones only update the holder. False means that
// the window does not exist, memory ran out or the subclassing failed, and no new holder remains
// in any of these cases.
bool SetAccessibleName(HWND hWnd, std::string_view name, AccessibleValue value, bool bAnnounce)
{
    if (!::IsWindow(hWnd)) {
        return false;
    }
    const Utf16String wide = Utf8ToUtf16(name);
    NameHolder* holder = HolderOf(hWnd);
    if (!holder) {
        auto made = std::unique_ptr<NameHolder>(new (std::nothrow) NameHolder);
        if (!made) {
            return false;
        }
        made->hWnd = hWnd;
        holder = made.get();
        // Ownership moves into the list while the holder stays at the same address, so the raw
        // pointer taken just before remains valid.
        Holders().push_back(std::move(made));
        holder->previous = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NamedWindowProc)));
        // A null previous procedure means the window was not subclassed. The holder is removed so
        // that a later call starts over instead of taking the window for a named one.
        if (!holder->previous) {
            ForgetHolder(hWnd);
            return false;
        }
    } else if (holder->name == wide && holder->value == value) {
        // Nothing changed, so no event is raised even with bAnnounce, and repeating the same name
        // does not make a screen reader speak again.
        return true;
    }
    holder->name.assign(wide.begin(), wide.end());
    holder->value = value;
    // Comes after the holder is updated: a screen reader that asks for the name as soon as it gets
    // the event must find the new one.
    if (bAnnounce) {
        ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hWnd, OBJID_CLIENT, CHILDID_SELF);
    }
    return true;
}
