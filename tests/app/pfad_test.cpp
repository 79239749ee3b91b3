// Paths crossing from Qt to the core and back: a name outside every code
// page (Cyrillic, CJK and a German umlaut together) must name the same file
// on both sides, on Windows (UTF-16 names, the core reads UTF-8) as on Linux.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "files/ordner.h"
#include "pfad.h"

namespace quarvel {
namespace {

TEST(Pfad, NameAusserhalbJederCodepageHinUndZurueck) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QString name = QDir(ordner.path()).filePath(QStringLiteral(u"Силос 料仓 Jürgen.par"));
  EXPECT_EQ(pfad_text(pfad_bytes(name)), name);

  // Made by Qt, found by the core under the bytes Qt handed over.
  QFile datei(name);
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  datei.write("x");
  datei.close();
  EXPECT_TRUE(datei_vorhanden(pfad_bytes(name)));
  // A name that differs only in a letter outside the code page is another file.
  EXPECT_FALSE(datei_vorhanden(pfad_bytes(QDir(ordner.path()).filePath(QStringLiteral(u"Силос 料仓 Jurgen.par")))));
}

}  // namespace
}  // namespace quarvel
