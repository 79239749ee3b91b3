// The main of the window tests: a QApplication on the offscreen platform
// (unless the caller chose another) before GoogleTest runs the tests. The
// offscreen screen is the 1280 x 1024 one of the screenshots: the main window
// scales its fonts by the screen, and how many table lines a window holds
// depends on that. On Windows the offscreen platform knows only the fonts
// of one folder: the system's, unless QT_QPA_FONTDIR names another.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
  const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
  if (plattform.isEmpty() || plattform == "offscreen") {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUARVEL_BILDSCHIRM);
#ifdef _WIN32
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
      qputenv("QT_QPA_FONTDIR",
              QDir::fromNativeSeparators(qEnvironmentVariable("WINDIR") + QStringLiteral("/Fonts")).toUtf8());
    }
#endif
  }
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
