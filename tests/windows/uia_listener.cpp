// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what UI Automation tells a screen reader, as Narrator and NVDA are told it: one
// line per event, as it arrives, until the time is up or the program is stopped.
//   uia_listener [seconds]
// First a line per handler with the result of adding it (a system may lack one), then
// "ready", then the events:
//   focus <control type> "<name>"
//   notification <kind> <processing> "<text>" from <control type> "<name>"
//   window-opened <control type> "<name>"
#include <windows.h>

#include <ole2.h>
#include <uiautomation.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <mutex>
#include <string>
#include <utility>

namespace {

std::mutex printing;

std::string utf8(const wchar_t* text, int length = -1) {
    if (!text) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    if (length < 0 && !out.empty()) out.pop_back();
    return out;
}

// A line per event, whole, even when two arrive at once, and written out at once, so
// that a script reading along sees it while the program still runs.
void print(const std::string& line) {
    std::lock_guard lock(printing);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text)
        out += (c == '\n' || c == '\r') ? ' ' : c;
    return out + "\"";
}

std::string hex(HRESULT hr) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08lx", static_cast<unsigned long>(hr));
    return buffer;
}

const std::pair<CONTROLTYPEID, const char*> controlTypes[] = {
    {UIA_ButtonControlTypeId, "Button"},       {UIA_CheckBoxControlTypeId, "CheckBox"},
    {UIA_ComboBoxControlTypeId, "ComboBox"},   {UIA_EditControlTypeId, "Edit"},
    {UIA_ListItemControlTypeId, "ListItem"},   {UIA_ListControlTypeId, "List"},
    {UIA_MenuControlTypeId, "Menu"},           {UIA_MenuBarControlTypeId, "MenuBar"},
    {UIA_MenuItemControlTypeId, "MenuItem"},   {UIA_RadioButtonControlTypeId, "RadioButton"},
    {UIA_StatusBarControlTypeId, "StatusBar"}, {UIA_TextControlTypeId, "Text"},
    {UIA_CustomControlTypeId, "Custom"},       {UIA_GroupControlTypeId, "Group"},
    {UIA_DataGridControlTypeId, "DataGrid"},   {UIA_DataItemControlTypeId, "DataItem"},
    {UIA_DocumentControlTypeId, "Document"},   {UIA_WindowControlTypeId, "Window"},
    {UIA_PaneControlTypeId, "Pane"},           {UIA_TableControlTypeId, "Table"},
    {UIA_TitleBarControlTypeId, "TitleBar"}};

// "<control type> "<name>"" of the element an event came from.
std::string describe(IUIAutomationElement* element) {
    if (!element) return "(no element)";
    CONTROLTYPEID type = 0;
    std::string typeName = "?";
    if (SUCCEEDED(element->get_CurrentControlType(&type))) {
        typeName = std::to_string(type);
        for (const auto& [id, known] : controlTypes)
            if (id == type) typeName = known;
    }
    BSTR name = nullptr;
    std::string nameText;
    if (SUCCEEDED(element->get_CurrentName(&name)) && name) nameText = utf8(name, SysStringLen(name));
    SysFreeString(name);
    return typeName + " " + quoted(nameText);
}

class Listener : public IUIAutomationFocusChangedEventHandler,
                 public IUIAutomationNotificationEventHandler,
                 public IUIAutomationEventHandler {
  public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IUIAutomationFocusChangedEventHandler)
            *out = static_cast<IUIAutomationFocusChangedEventHandler*>(this);
        else if (iid == IID_IUIAutomationNotificationEventHandler)
            *out = static_cast<IUIAutomationNotificationEventHandler*>(this);
        else if (iid == IID_IUIAutomationEventHandler)
            *out = static_cast<IUIAutomationEventHandler*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    // Lives as long as the program: UI Automation may call it until the process ends.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* sender) override {
        print("focus " + describe(sender));
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IUIAutomationElement* sender, NotificationKind kind,
                                                      NotificationProcessing processing, BSTR text,
                                                      BSTR) override {
        print("notification " + std::to_string(kind) + " " + std::to_string(processing) + " " +
              quoted(utf8(text, text ? SysStringLen(text) : 0)) + " from " + describe(sender));
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE HandleAutomationEvent(IUIAutomationElement* sender, EVENTID) override {
        print("window-opened " + describe(sender));
        return S_OK;
    }
};

} // namespace

int main(int argc, char** argv) {
    const DWORD seconds = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 60;
    // Lines end in "\n" alone, as the scripts reading them expect.
    _setmode(_fileno(stdout), _O_BINARY);
    // Handlers are called on UI Automation's own threads, as a screen reader's are.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);

    IUIAutomation* automation = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_CUIAutomation8, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                                  reinterpret_cast<void**>(&automation));
    print("create CUIAutomation8 " + hex(hr));
    if (FAILED(hr)) {
        hr = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                              reinterpret_cast<void**>(&automation));
        print("create CUIAutomation " + hex(hr));
        if (FAILED(hr)) return 1;
    }
    IUIAutomationElement* root = nullptr;
    hr = automation->GetRootElement(&root);
    print("root " + hex(hr));
    if (FAILED(hr)) return 1;

    static Listener listener;
    print("add focus " + hex(automation->AddFocusChangedEventHandler(nullptr, &listener)));

    IUIAutomation5* automation5 = nullptr;
    hr = automation->QueryInterface(IID_IUIAutomation5, reinterpret_cast<void**>(&automation5));
    if (SUCCEEDED(hr))
        hr = automation5->AddNotificationEventHandler(root, TreeScope_Subtree, nullptr, &listener);
    print("add notification " + hex(hr));

    print("add window-opened " +
          hex(automation->AddAutomationEventHandler(UIA_Window_WindowOpenedEventId, root, TreeScope_Subtree,
                                                    nullptr, &listener)));
    print("ready");

    // Messages are served while waiting, in case the system delivers events through this thread.
    const ULONGLONG end = GetTickCount64() + 1000ULL * seconds;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    print("time is up");
    // Removing the handlers would wait for calls in flight; the process ends instead.
    std::fflush(stdout);
    ExitProcess(0);
}
