#include "host/display/waylandframes.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstring>

#include <wayland-client.h>

#include <xdg-decoration-unstable-v1-client-protocol.h>
#include <xdg-shell-client-protocol.h>

#include "host/quietstart.h"

namespace murko {

namespace {

struct Globals {
  wl_compositor* compositor = nullptr;
  xdg_wm_base* shell = nullptr;
  zxdg_decoration_manager_v1* decorations = nullptr;
};

void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
  auto* globals = static_cast<Globals*>(data);
  if (std::strcmp(interface, wl_compositor_interface.name) == 0)
    globals->compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 1));
  else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0)
    globals->shell = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
  else if (std::strcmp(interface, zxdg_decoration_manager_v1_interface.name) == 0)
    globals->decorations = static_cast<zxdg_decoration_manager_v1*>(
        wl_registry_bind(registry, name, &zxdg_decoration_manager_v1_interface, 1));
}
void onGlobalRemoved(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistryListener{onGlobal, onGlobalRemoved};

void onPing(void*, xdg_wm_base* shell, std::uint32_t serial) { xdg_wm_base_pong(shell, serial); }
const xdg_wm_base_listener kShellListener{onPing};

void onDecorationMode(void* data, zxdg_toplevel_decoration_v1*, std::uint32_t mode) {
  *static_cast<WaylandFrames*>(data) =
      mode == ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE ? WaylandFrames::ByCompositor : WaylandFrames::ByClient;
}
const zxdg_toplevel_decoration_v1_listener kDecorationListener{onDecorationMode};

// The decoration mode the compositor gives a toplevel that leaves the choice to it, as Qt's do.
WaylandFrames askCompositor(wl_display* display, const Globals& globals) {
  if (!globals.compositor || !globals.shell) return WaylandFrames::None;
  // Without the decoration protocol every client draws its own frames.
  if (!globals.decorations) return WaylandFrames::ByClient;
  WaylandFrames frames = WaylandFrames::None;
  wl_surface* surface = wl_compositor_create_surface(globals.compositor);
  xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(globals.shell, surface);
  xdg_toplevel* toplevel = xdg_surface_get_toplevel(shellSurface);
  // Window rules of the compositor may name the game's app id, as Qt gives it.
  xdg_toplevel_set_app_id(toplevel, "murko");
  zxdg_toplevel_decoration_v1* decoration =
      zxdg_decoration_manager_v1_get_toplevel_decoration(globals.decorations, toplevel);
  zxdg_toplevel_decoration_v1_add_listener(decoration, &kDecorationListener, &frames);
  wl_surface_commit(surface);  // no buffer: configured, never mapped
  if (wl_display_roundtrip(display) < 0) frames = WaylandFrames::None;
  zxdg_toplevel_decoration_v1_destroy(decoration);
  xdg_toplevel_destroy(toplevel);
  xdg_surface_destroy(shellSurface);
  wl_surface_destroy(surface);
  return frames;
}

// Qt says once that it loaded no client buffer integration, as asked; nothing went wrong.
bool aboutNone(const QMessageLogContext& context, const QString& message) {
  return context.category && std::strcmp(context.category, "qt.qpa.wayland") == 0 &&
         (message.startsWith(QLatin1String("Failed to load client buffer integration")) ||
          message.startsWith(QLatin1String("Available client buffer integrations")));
}

}  // namespace

WaylandFrames waylandFrames() {
  // A socket handed over by the compositor can be taken only once: it is Qt's.
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
    return WaylandFrames::None;
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return WaylandFrames::None;
  Globals globals;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &globals);
  WaylandFrames frames = WaylandFrames::None;
  if (wl_display_roundtrip(display) >= 0) {
    if (globals.shell) xdg_wm_base_add_listener(globals.shell, &kShellListener, nullptr);
    frames = askCompositor(display, globals);
  }
  if (globals.decorations) zxdg_decoration_manager_v1_destroy(globals.decorations);
  if (globals.shell) xdg_wm_base_destroy(globals.shell);
  if (globals.compositor) wl_compositor_destroy(globals.compositor);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return frames;
}

bool leaveOpenGLUnloaded() {
  // The user's own choice stands.
  if (qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION")) return false;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.contains("wayland")) return false;
  if (waylandFrames() != WaylandFrames::ByCompositor) return false;
  qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none");
  hideQtWarnings(aboutNone);
  return true;
}

}  // namespace murko
