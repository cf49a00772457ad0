/* close_window.c: asks the X window titled argv[1] to close, the way a window manager's close button does. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <string.h>

/* Searches the window tree depth first from the default root, stopping at the first window whose
   title equals the argument exactly, then sends that window a WM_DELETE_WINDOW message. Exit code
   0 means the request was sent, not that the window has closed; 2 means wrong usage, and 1 means
   no display or no such window. */
static Window find(Display* display, Window root, const char* title) {
    char* name = NULL;
    if (XFetchName(display, root, &name) && name) {
        const int match = strcmp(name, title) == 0;
        XFree(name);
        if (match) return root;
    }
    Window parent, *children = NULL;
    unsigned int count = 0;
    Window found = 0;
    /* The call also writes the screen's root into `root`, so the title check on the window itself
       has to come before it. */
    if (XQueryTree(display, root, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) found = find(display, children[i], title);
        if (children) XFree(children);
    }
    return found;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: close_window TITLE\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "close_window: cannot open the display\n");
        return 1;
    }
    const Window window = find(display, DefaultRootWindow(display), argv[1]);
    if (!window) {
        fprintf(stderr, "close_window: no window titled %s\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    /* With an empty event mask the server delivers the event to the client that created the
       window. */
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
