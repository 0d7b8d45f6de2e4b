/*
 * Reads window properties and geometry straight from the X server, over a connection opened and
 * closed within each call, so no state is kept between calls. Property() fetches raw numbers,
 * AtomNames() turns atoms into text, and ReadWindowFacts() combines both with the geometry. What a
 * window has not set keeps its default value, so a caller can poll until it appears.
 */
#include "window_facts.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace morvane {
namespace {

// The items of a 32-bit property; empty when it is not set.
std::vector<unsigned long> Property(Display* connection, Window window, const char* name,
                                    Atom type) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // Reads at most 64 items from the start of the property; a longer one is cut there.
    if (XGetWindowProperty(connection, window, XInternAtom(connection, name, False), 0, 64, False,
                           type, &actualType, &actualFormat, &count, &remaining,
                           &data) == Success &&
        data != nullptr) {
        if (actualFormat == 32) {
            // Xlib hands out 32-bit items as longs, which take 8 bytes each on 64-bit Linux, so
            // reading them as 32-bit integers would give wrong values.
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            items.assign(values, values + count);
        }
        XFree(data);
    }
    return items;
}

std::vector<std::string> AtomNames(Display* connection, const std::vector<unsigned long>& atoms) {
    std::vector<std::string> names;
    for (const unsigned long atom : atoms) {
        if (char* name = XGetAtomName(connection, atom)) {
            names.emplace_back(name);
            XFree(name);
        }
    }
    return names;
}

}  // namespace

bool ReadWindowFacts(const std::string& display, unsigned long window, WindowFacts& facts) {
    Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) {
        return false;
    }
    // Cleared only after the display has opened: on failure the caller keeps the facts of its last
    // successful read.
    facts = {};
    facts.types =
        AtomNames(connection, Property(connection, window, "_NET_WM_WINDOW_TYPE", XA_ATOM));
    facts.states = AtomNames(connection, Property(connection, window, "_NET_WM_STATE", XA_ATOM));
    Window owner = None;
    if (XGetTransientForHint(connection, window, &owner)) {
        facts.transientFor = owner;
    }
    const auto motif = Property(connection, window, "_MOTIF_WM_HINTS", AnyPropertyType);
    // The first word holds flags, and its lowest bit says whether the second word, the functions,
    // counts.
    if (motif.size() >= 2) {
        facts.motifHasFunctions = (motif[0] & 1) != 0;
        facts.motifFunctions = motif[1];
    }
    XSizeHints hints{};
    long supplied = 0;
    if (XGetWMNormalHints(connection, window, &hints, &supplied)) {
        facts.fixedSize = (hints.flags & PMinSize) && (hints.flags & PMaxSize) &&
                          hints.min_width == hints.max_width &&
                          hints.min_height == hints.max_height;
    }
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    Window child = None;
    // The window's own x and y are relative to its parent, which may be the window manager's
    // frame, so its corner is translated to root coordinates.
    if (XGetWindowAttributes(connection, window, &attributes) &&
        XTranslateCoordinates(connection, window, DefaultRootWindow(connection), 0, 0, &x, &y,
                              &child)) {
        facts.frame = {x, y, attributes.width, attributes.height};
    }
    const auto extents = Property(connection, window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (extents.size() == 4) {  // left, right, top, bottom
        // Grows the client rectangle by its borders. With extents 1, 1, 20, 5 a window of 300x200
        // at 400,300 becomes 302x225 at 399,280.
        facts.frameKnown = true;
        facts.frame.x -= static_cast<long>(extents[0]);
        facts.frame.y -= static_cast<long>(extents[2]);
        facts.frame.width += static_cast<long>(extents[0] + extents[1]);
        facts.frame.height += static_cast<long>(extents[2] + extents[3]);
    }
    XCloseDisplay(connection);
    return true;
}

ScreenRect WorkArea(const std::string& display) {
    ScreenRect area;
    if (Display* connection = XOpenDisplay(display.c_str())) {
        const auto values =
            Property(connection, DefaultRootWindow(connection), "_NET_WORKAREA", XA_CARDINAL);
        // Each work area takes four numbers; any further ones are ignored.
        if (values.size() >= 4) {
            area = {static_cast<long>(values[0]), static_cast<long>(values[1]),
                    static_cast<long>(values[2]), static_cast<long>(values[3])};
        }
        XCloseDisplay(connection);
    }
    return area;
}

}  // namespace morvane
