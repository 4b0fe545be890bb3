// SetAccessibleName in the process that owns the windows: what oleacc then reads, which changes
// are announced, and a window that is gone.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <string>

#include "AccessibleName.h"
#include "Utf16.h"

namespace {

// What an accessibility client gets for a window; the defaulted comparison lets one EXPECT_EQ
// check name and value together.
struct Read {
    std::wstring name;
    std::wstring value;
    bool operator==(const Read&) const = default;
};

// Copies the text and frees the BSTR, so the caller must not use it afterwards. A null one gives
// an empty string, and SysFreeString accepts null.
std::wstring Take(BSTR text)
{
    std::wstring taken = text ? std::wstring(text, ::SysStringLen(text)) : std::wstring();
    ::SysFreeString(text);
    return taken;
}

// Asks through oleacc, as a screen reader does, rather than through the code under test. If no
// object comes back the test is marked as failed and two empty strings are returned, so callers
// need no check of their own.
Read ReadOf(HWND hwnd)
{
    IAccessible* object = nullptr;
    EXPECT_TRUE(SUCCEEDED(::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                       reinterpret_cast<void**>(&object))));
    if (!object) {
        return {};
    }
    // CHILDID_SELF asks for the window's own name and value, not those of a child element.
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    // Null until filled, so a call that yields no text reads as an empty string in Take.
    BSTR name = nullptr;
    BSTR value = nullptr;
    object->get_accName(self, &name);
    object->get_accValue(self, &value);
    object->Release();
    return {Take(name), Take(value)};
}

// Global because a WinEvent callback gets no pointer of the caller's; a test that counts must set
// it to 0 first.
int g_nameChanges = 0;

// Called on the thread that set the hook, while that thread fetches messages, so the plain counter
// needs no lock.
void CALLBACK CountNameChange(HWINEVENTHOOK, DWORD event, HWND, LONG idObject, LONG, DWORD, DWORD)
{
    if (event == EVENT_OBJECT_NAMECHANGE && idObject == OBJID_CLIENT) {
        ++g_nameChanges;
    }
}

// Delivers the announcements queued for this thread's hook.
void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::DispatchMessageW(&msg);
    }
}

// Gives each test an Edit window that is never shown, on a thread with COM started. The window is
// destroyed before COM is shut down.
class AccessibleNameTest : public testing::Test {
protected:
    void SetUp() override
    {
        ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        m_edit = ::CreateWindowExW(0, L"Edit", L"20:07", WS_POPUP, 0, 0, 80, 20, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_edit, nullptr);
    }
    void TearDown() override
    {
        if (m_edit) {
            ::DestroyWindow(m_edit);
        }
        ::CoUninitialize();
    }
    HWND m_edit = nullptr;
};

TEST_F(AccessibleNameTest, NameAndTheWindowsTextAsValue)
{
    ASSERT_TRUE(SetAccessibleName(m_edit, "Z\xC3\xBCrich, time", AccessibleValue::kWindowText));
    EXPECT_EQ(ReadOf(m_edit), (Read{L"Z\u00FCrich, time", L"20:07"}));
    // The value is read when asked for, the name kept until it is changed.
    ::SetWindowTextW(m_edit, L"20:08");
    EXPECT_EQ(ReadOf(m_edit), (Read{L"Z\u00FCrich, time", L"20:08"}));
    ASSERT_TRUE(SetAccessibleName(m_edit, "Berlin, time", AccessibleValue::kWindowText));
    EXPECT_EQ(ReadOf(m_edit).name, L"Berlin, time");
}

TEST_F(AccessibleNameTest, AnnouncesEachChangeOfNameOnceAndNoneWhenAskedNotTo)
{
    // Out of context means that events are queued and counted only when Pump runs; the process and
    // thread ids keep out name changes from elsewhere.
    HWINEVENTHOOK hook = ::SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, &CountNameChange,
                                           ::GetCurrentProcessId(), ::GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    g_nameChanges = 0;
    SetAccessibleName(m_edit, "Los Angeles, time");
    SetAccessibleName(m_edit, "Los Angeles, time");
    Pump();
    EXPECT_EQ(g_nameChanges, 1) << "the same name again is no change";
    // With the last argument false the name still changes, as the read below shows, but no event
    // is sent and the count stays at 1.
    SetAccessibleName(m_edit, "Local time 4:08:15", AccessibleValue::kStandard, false);
    Pump();
    EXPECT_EQ(g_nameChanges, 1);
    EXPECT_EQ(ReadOf(m_edit).name, L"Local time 4:08:15");
    ::UnhookWinEvent(hook);
}

TEST_F(AccessibleNameTest, AWindowThatIsGoneTakesNoName)
{
    ASSERT_TRUE(SetAccessibleName(m_edit, "New York, day"));
    ASSERT_TRUE(::DestroyWindow(m_edit));
    EXPECT_FALSE(SetAccessibleName(m_edit, "New York, day"));
    // Keeps TearDown from destroying the same handle a second time.
    m_edit = nullptr;
    EXPECT_FALSE(SetAccessibleName(nullptr, "nothing"));
}

}  // namespace
