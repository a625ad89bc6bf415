// The requests from outside on Windows. A hidden top-level window on a
// thread of its own hears the end of the session and a second copy's call
// to come forward; the console's handler hears Ctrl+C and the console's
// close. Once a handler has noted that the program is to end, the system
// may end the process as soon as the handler returns, so it returns only
// when the program has ended by itself (or after a long wait): by then the
// game has kept what it must, as it does for SIGTERM on POSIX systems.
#include "platform/process_signals.h"
#include "platform/process_signals_win32.h"

#include "platform/come_forward_message.h"

#include <windows.h>

#include <atomic>

namespace {

std::atomic<bool> endRequested{false};
std::atomic<bool> forwardRequested{false};
std::atomic<RequestWaker> requestWaker{nullptr};

// How long a handler holds the end of the session back for the game.
constexpr DWORD longestEndingMs = 30000;

const wchar_t* const sessionWindowClass = L"com.ketterby.Umbergrid.Session";
UINT comeForwardMessage = 0;

void wake()
{
    if (RequestWaker waker = requestWaker.load())
        waker();
}

void requestEnd()
{
    endRequested = true;
    wake();
}

// The process ends while this sleeps, taking the thread with it.
void waitForTheEnd()
{
    Sleep(longestEndingMs);
}

LRESULT CALLBACK sessionWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_QUERYENDSESSION)
        return TRUE;
    if (message == WM_ENDSESSION) {
        if (wParam) {
            ShutdownBlockReasonCreate(window, L"Umbergrid is saving the game");
            requestEnd();
            waitForTheEnd();
        }
        return 0;
    }
    if (comeForwardMessage != 0 && message == comeForwardMessage) {
        if (wParam == GetCurrentProcessId()) {
            forwardRequested = true;
            wake();
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

DWORD WINAPI runSessionWindow(LPVOID ready)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = sessionWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = sessionWindowClass;
    RegisterClassW(&windowClass);
    // Top-level and never shown: such windows hear the end of the session
    // and broadcasts, which a message-only window would not.
    HWND window = CreateWindowExW(0, sessionWindowClass, L"Umbergrid session", WS_OVERLAPPED, 0, 0, 0, 0, nullptr,
                                  nullptr, instance, nullptr);
    SetEvent(static_cast<HANDLE>(ready));
    if (!window)
        return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

void startSessionWindow()
{
    comeForwardMessage = RegisterWindowMessageW(comeForwardMessageName);
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = CreateThread(nullptr, 0, runSessionWindow, ready, 0, nullptr);
    // The window exists before a second copy can look for it.
    if (thread && ready)
        WaitForSingleObject(ready, INFINITE);
    if (thread)
        CloseHandle(thread);
    if (ready)
        CloseHandle(ready);
}

BOOL WINAPI onConsoleEvent(DWORD event)
{
    requestEnd();
    // Ctrl+C and Ctrl+Break are answered; the console's close, log-off and
    // shut-down end the process when the handler returns.
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        waitForTheEnd();
    return TRUE;
}

} // namespace

void catchProcessSignals()
{
    static bool caught = false;
    if (caught)
        return;
    caught = true;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    startSessionWindow();
}

bool takeEndRequest()
{
    return endRequested.exchange(false);
}

bool takeForwardRequest()
{
    return forwardRequested.exchange(false);
}

void setRequestWaker(RequestWaker waker)
{
    requestWaker = waker;
}
