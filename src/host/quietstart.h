#pragma once
// What the game's programs set up before Qt reads the environment, so that a start from a
// chroot, `su`, a service or `env -i` prints nothing and leaves nothing behind.
class QMessageLogContext;
class QString;

namespace murko {

// Qt's warnings about something the game chose on purpose are not shown: `unwanted` sees every
// warning, and the others go on to the handler that was there before. Before the QApplication.
void hideQtWarnings(bool (*unwanted)(const QMessageLogContext& context, const QString& message));

// Qt needs a UTF-8 character set. Where no locale is set at all (no LANG) it switches the plain
// C locale to C.UTF-8 itself and warns on every start, `--version` included; this makes the same
// switch quietly. Any locale the user chose stays. Call first thing in main().
void preferUtf8Locale();

// A folder variable of the XDG base directories holding a relative path is not a folder at all
// (the paths there must be absolute, a relative one ignored), yet Qt takes it as relative to
// the current folder, and the game would keep its history and settings wherever it was started
// from. Such a variable is removed, so that the default (~/.local/share, ~/.config, ~/.cache,
// no runtime folder) applies; the lists keep only their absolute folders. Call first thing in
// main(), before any thread and before Qt reads them.
void ignoreRelativeXdgFolders();

// Without XDG_RUNTIME_DIR every QGuiApplication warns that it makes a runtime folder of its own
// in the temporary folder, where it only looks for a file of Flatpak's, and leaves the folder
// behind. The game keeps nothing there (its socket goes to the temporary folder itself), so the
// warning is not shown and the folder, when Qt made it, goes again: once the application exists
// (removeFallbackRuntimeFolder) and at exit, `--version`'s included. Call before any
// Q*Application exists. An empty folder only is removed.
void quietFallbackRuntimeFolder();
void removeFallbackRuntimeFolder();

}  // namespace murko
