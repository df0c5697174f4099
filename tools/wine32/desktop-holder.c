/* Holds the session's desktop open for 32-bit programs: they cannot start the 64-bit desktop
 * process themselves, so this 64-bit program creates it and then waits until the session ends. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    (void)instance; (void)previous; (void)commandLine; (void)show;
    GetDesktopWindow();
    Sleep(INFINITE);
    return 0;
}
