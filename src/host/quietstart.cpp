#include "host/quietstart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <langinfo.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace murko {

void preferUtf8Locale() {
  // A locale the system lacks is the user's to hear about: Qt says so, and that stays.
  if (std::setlocale(LC_ALL, "")) {
    const char* ctype = std::setlocale(LC_CTYPE, nullptr);
    const bool plain = ctype && (std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0);
    if (plain && std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
      // LC_ALL outranks LC_CTYPE: where it names the plain locale, it is the one to change.
      const char* all = std::getenv("LC_ALL");
      ::setenv(all && *all ? "LC_ALL" : "LC_CTYPE", "C.UTF-8", 1);
    }
  }
  // Qt sets the locale from the environment itself; until then the process stays as it began.
  std::setlocale(LC_ALL, "C");
}

void ignoreRelativeXdgFolders() {
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    const char* value = std::getenv(name);
    if (value && *value && *value != '/') ::unsetenv(name);
  }
  for (const char* name : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string list = value, kept;
    for (std::size_t start = 0; start <= list.size();) {
      const std::size_t end = std::min(list.find(':', start), list.size());
      if (end > start && list[start] == '/') kept += (kept.empty() ? "" : ":") + list.substr(start, end - start);
      start = end + 1;
    }
    if (kept == list) continue;
    if (kept.empty())
      ::unsetenv(name);
    else
      ::setenv(name, kept.c_str(), 1);
  }
}

namespace {

QtMessageHandler qtHandler = nullptr;
std::vector<bool (*)(const QMessageLogContext&, const QString&)> hidden;
std::string madeFolder;  // the folder Qt will make, when it was not there before

void withoutHidden(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg)
    for (const auto unwanted : hidden)
      if (unwanted(context, message)) return;
  if (qtHandler) qtHandler(type, context, message);
}

bool aboutRuntimeFolder(const QMessageLogContext&, const QString& message) {
  return message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

}  // namespace

void hideQtWarnings(bool (*unwanted)(const QMessageLogContext&, const QString&)) {
  if (hidden.empty()) qtHandler = qInstallMessageHandler(withoutHidden);
  hidden.push_back(unwanted);
}

void quietFallbackRuntimeFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  // Where Qt puts it: the temporary folder's runtime-<user name, or uid>.
  const uid_t uid = ::geteuid();
  const passwd* user = ::getpwuid(uid);
  const QString name = user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
  const QString folder = QDir::tempPath() + QStringLiteral("/runtime-") + name;
  if (!QFileInfo::exists(folder)) {
    madeFolder = QFile::encodeName(folder).toStdString();
    std::atexit(removeFallbackRuntimeFolder);
  }
  hideQtWarnings(aboutRuntimeFolder);
}

void removeFallbackRuntimeFolder() {
  if (!madeFolder.empty()) ::rmdir(madeFolder.c_str());
}

}  // namespace murko
