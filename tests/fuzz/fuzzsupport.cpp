// Every target starts the same way: one QCoreApplication for the whole run, through which Qt SQL
// finds its driver, made before the first input.
#include <QCoreApplication>

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static int argc = 1;
  static char name[] = "murko-fuzz";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The game's warnings about what it refuses are expected by the thousand here; set
  // QT_LOGGING_RULES to see them.
  if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
    qputenv("QT_LOGGING_RULES", "*.warning=false;default.warning=false");
  static const std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(argc, argv);
  return 0;
}
