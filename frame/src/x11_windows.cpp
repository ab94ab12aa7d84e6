/*
 * Finds a window of any program by its exact title and activates it over the X connection that Qt
 * already holds. The helpers query the server, wait for the reply and return an empty value on
 * failure, so a window that vanishes during the search is passed over. X11ActivateWindowByTitle
 * gathers candidates and takes the first match. It then asks the window manager to activate it, or
 * raises and focuses it directly when no managed list was found.
 */
#include "x11_windows.h"

#include <QGuiApplication>
#include <QVector>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace Frame {

namespace {

    // Owns an xcb reply, which the caller must release with free(). Copying is barred because two
    // owners would free the same block twice; a null reply is harmless.
    template <typename T> struct Freed {
        T* p;
        explicit Freed(T* ptr)
            : p(ptr)
        {
        }
        ~Freed() { std::free(p); }
        Freed(const Freed&) = delete;
        Freed& operator=(const Freed&) = delete;
    };

    xcb_atom_t atom(xcb_connection_t* c, const char* name)
    {
        // The 0 asks the server to create an unknown name, so NONE comes back only when the
        // request fails.
        Freed<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
        return reply.p ? reply.p->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type)
    {
        // The length is counted in units of four bytes: 4096 allows 16384 bytes, or 4096 window
        // ids, and anything longer is cut.
        Freed<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 4096), nullptr));
        // Format 0 means that the window has no such property.
        if (!reply.p || reply.p->format == 0)
            return QByteArray();
        const int length = xcb_get_property_value_length(reply.p);
        return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.p)), length);
    }

    QString titleOf(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netWmName, xcb_atom_t utf8)
    {
        // The UTF-8 title is preferred because the older WM_NAME, read here as Latin-1, cannot
        // hold Cyrillic.
        const QByteArray utf8Title = property(c, w, netWmName, utf8);
        if (!utf8Title.isEmpty())
            return QString::fromUtf8(utf8Title);
        return QString::fromLatin1(property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
    }

    QVector<xcb_window_t> children(xcb_connection_t* c, xcb_window_t w)
    {
        QVector<xcb_window_t> result;
        Freed<xcb_query_tree_reply_t> reply(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!reply.p)
            return result;
        const xcb_window_t* list = xcb_query_tree_children(reply.p);
        const int n = xcb_query_tree_children_length(reply.p);
        for (int i = 0; i < n; ++i)
            result.append(list[i]);
        return result;
    }

} // namespace

bool X11ActivateWindowByTitle(const QString& title)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    // Only the first screen's root is used.
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;

    const xcb_atom_t clientList = atom(c, "_NET_CLIENT_LIST");
    const xcb_atom_t netWmName = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t activeWindow = atom(c, "_NET_ACTIVE_WINDOW");

    // A window manager lists the managed windows; without one the top-level windows are the
    // root's children and their direct children.
    QVector<xcb_window_t> candidates;
    const QByteArray managed = property(c, root, clientList, XCB_ATOM_WINDOW);
    const bool haveManager = !managed.isEmpty();
    if (haveManager) {
        const auto* ids = reinterpret_cast<const xcb_window_t*>(managed.constData());
        // Window ids take four bytes each, so 12 bytes of property give three candidates.
        for (int i = 0; i < managed.size() / int(sizeof(xcb_window_t)); ++i)
            candidates.append(ids[i]);
    } else {
        const QVector<xcb_window_t> top = children(c, root);
        for (xcb_window_t w : top) {
            candidates.append(w);
            candidates.append(children(c, w));
        }
    }

    xcb_window_t target = XCB_WINDOW_NONE;
    for (xcb_window_t w : candidates) {
        // With duplicate titles the first candidate in list order wins.
        if (titleOf(c, w, netWmName, utf8) == title) {
            target = w;
            break;
        }
    }
    if (target == XCB_WINDOW_NONE)
        return false;

    if (haveManager) {
        xcb_client_message_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = target;
        event.type = activeWindow;
        event.data.data32[0] = 1; // request from an application
        event.data.data32[1] = XCB_CURRENT_TIME;
        // The message goes to the root window, where the manager listens under these masks;
        // event.window names the window to activate.
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char*>(&event));
    } else {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        // Mapping comes first, since the server refuses focus to a window that is not viewable.
        xcb_map_window(c, target);
        xcb_configure_window(c, target, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, target, XCB_CURRENT_TIME);
    }
    // xcb only queues requests, so without the flush they could wait in the buffer. True means the
    // request was sent, not that the window became active.
    xcb_flush(c);
    return true;
}

} // namespace Frame
