#pragma once
// The per-user settings store: text values addressed by application name, section and key.
#include <QList>
#include <QString>

#include <map>
#include <tuple>
#include <utility>

namespace murko {

using KeyValues = QList<std::pair<QString, QString>>;

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The stored text, or empty text when the key or its section is missing or unreadable.
  virtual QString read(const QString& app, const QString& section, const QString& key) = 0;
  // Stores all values of one section in one step: afterwards either all of them are
  // stored or none. Returns false when the store refused; callers may ignore that.
  virtual bool writeSection(const QString& app, const QString& section, const KeyValues& values) = 0;

  bool write(const QString& app, const QString& section, const QString& key, const QString& value) {
    return writeSection(app, section, {{key, value}});
  }
};

// INI files in the user's configuration folder, one per application name:
// application "zelto" lands in $XDG_CONFIG_HOME/zelto.ini (~/.config/zelto.ini).
// Every write replaces the file by rename, so a killed program leaves the old or the new file.
class IniSettingsStore : public SettingsStore {
 public:
  QString read(const QString& app, const QString& section, const QString& key) override;
  bool writeSection(const QString& app, const QString& section, const KeyValues& values) override;

  static QString fileName(const QString& app);
};

// A store in memory for tests: it records every accepted write and can be told to refuse.
class MemorySettingsStore : public SettingsStore {
 public:
  struct Batch {
    QString app;
    QString section;
    KeyValues values;
  };

  QString read(const QString& app, const QString& section, const QString& key) override;
  bool writeSection(const QString& app, const QString& section, const KeyValues& values) override;

  void setFailWrites(bool fail) { failWrites_ = fail; }
  bool contains(const QString& app, const QString& section, const QString& key) const;
  bool isEmpty() const { return values_.empty(); }
  const QList<Batch>& writes() const { return writes_; }
  void forgetWrites() { writes_.clear(); }

 private:
  std::map<std::tuple<QString, QString, QString>, QString> values_;
  QList<Batch> writes_;
  bool failWrites_ = false;
};

}  // namespace murko
