// The settings file's INI text against Qt's own reader and writer of the
// dialect: what QSettings wrote (the files of earlier versions) reads the
// same here, what is written here reads the same in QSettings, and entries
// this version does not know survive a write.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDate>
#include <QRect>
#include <QSettings>
#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

#include "dateihilfe.h"
#include "initext.h"

namespace fs = std::filesystem;

namespace quarvel {
namespace {

QByteArray alle_bytes() {
  QByteArray b;
  for (int i = 0; i < 256; ++i) b += static_cast<char>(i);
  // A hex digit right after an escaped byte must not join the escape.
  return b + QByteArray(
                 "\x01"
                 "a"
                 "\xff"
                 "F"
                 "\x00"
                 "7",
                 6);
}

struct Eintrag {
  const char* schluessel;
  QVariant wert;
};

// What the program stores, and texts and keys with every character the
// dialect escapes or quotes.
std::vector<Eintrag> eintraege() {
  return {
      {"sprache", 1},
      {"anzeige/beide_zustaende", true},
      {"rechnung/trichter", QStringLiteral("radialfeld")},
      {"fenster/parameterformular/geometrie", alle_bytes()},
      {"ordner/export", QByteArray("/tmp/s\xe4ule.par")},  // Latin-1, not UTF-8
      {"text/sonderzeichen", QStringLiteral("a;b,c=d \"q\" \\ tab\there\nnew line\r\x01")},
      {"text/blanks", QStringLiteral("  blanks around  ")},
      {"text/at", QStringLiteral("@ByteArray(no bytes)")},
      {"text/doppel_at", QStringLiteral("@@")},
      {"text/welt", QString::fromUtf8("Jürgen, Силос 𝄞")},
      {"text/leer", QString()},
      {"text/backslash_am_ende", QStringLiteral("C:\\Daten\\")},
      {"fenster/mit blank und ümlaut/geometrie", QByteArray("g")},
      {"gruppe/%prozent", QStringLiteral("%41")},
      {"General/x", QStringLiteral("not the [General] section")},
  };
}

class IniText : public testing::Test {
 protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() / ("quarvel_initext_" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  void TearDown() override { fs::remove_all(ordner); }
  QString datei() const { return QString::fromStdString((ordner / "q.ini").string()); }
  // QSettings as a reader of q.ini, on a copy under a name it has not seen:
  // it keeps what it read of a path in the process and takes a file of the
  // same size and time as unchanged.
  QString frisch() {
    const fs::path kopie = ordner / ("gelesen" + std::to_string(++kopien) + ".ini");
    fs::copy_file(ordner / "q.ini", kopie);
    return QString::fromStdString(kopie.string());
  }
  Iniwerte von_platte() const {
    const std::string text = lesen(ordner / "q.ini");
    const std::optional<Iniwerte> w = ini_lesen(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    EXPECT_TRUE(w.has_value()) << text;
    return w.value_or(Iniwerte{});
  }
  fs::path ordner;
  int kopien = 0;
};

// A file QSettings wrote gives every value as QSettings reads it back.
TEST_F(IniText, LiestWasQSettingsSchrieb) {
  {
    QSettings q(datei(), QSettings::IniFormat);
    for (const Eintrag& e : eintraege()) q.setValue(QString::fromUtf8(e.schluessel), e.wert);
    q.beginWriteArray(QStringLiteral("zuletzt"), 2);
    q.setArrayIndex(0);
    q.setValue(QStringLiteral("pfad"), QByteArray("/a.par"));
    q.setArrayIndex(1);
    q.setValue(QStringLiteral("pfad"), QByteArray("/b.par"));
    q.endArray();
  }
  const Iniwerte w = von_platte();
  const QSettings q(frisch(), QSettings::IniFormat);
  const QStringList schluessel = q.allKeys();
  ASSERT_EQ(static_cast<std::size_t>(schluessel.size()), w.size());
  for (const QString& s : schluessel) {
    ASSERT_TRUE(w.contains(s)) << s.toStdString();
    EXPECT_EQ(ini_wert(w.at(s)), q.value(s)) << s.toStdString();
  }
  EXPECT_EQ(ini_wert(w.at(QStringLiteral("fenster/parameterformular/geometrie"))), QVariant(alle_bytes()));
  EXPECT_EQ(ini_wert(w.at(QStringLiteral("zuletzt/2/pfad"))), QVariant(QByteArray("/b.par")));
  EXPECT_EQ(ini_wert(w.at(QStringLiteral("zuletzt/size"))).toInt(), 2);
}

// What is written here, QSettings reads as the values put in.
TEST_F(IniText, QSettingsLiestWasHierGeschriebenWird) {
  Iniwerte w;
  for (const Eintrag& e : eintraege()) w[QString::fromUtf8(e.schluessel)] = ini_roh(e.wert);
  schreiben(ordner / "q.ini", ini_text(w).toStdString());
  const QSettings q(frisch(), QSettings::IniFormat);
  EXPECT_EQ(q.status(), QSettings::NoError);
  for (const Eintrag& e : eintraege()) {
    const QString s = QString::fromUtf8(e.schluessel);
    // The file keeps no types: a number or a switch comes back as its text.
    const bool text = e.wert.typeId() == QMetaType::Int || e.wert.typeId() == QMetaType::Bool;
    EXPECT_EQ(q.value(s), text ? QVariant(e.wert.toString()) : e.wert) << e.schluessel;
    EXPECT_EQ(ini_wert(w.at(s)), q.value(s)) << e.schluessel;
  }
  EXPECT_EQ(static_cast<std::size_t>(q.allKeys().size()), w.size());
}

// Entries of another version (typed values, a list) are written back as
// they came.
TEST_F(IniText, UnbekannteEintraegeBleiben) {
  const QVariant rechteck(QRect(1, 2, 3, 4));
  const QVariant datum(QDate(2024, 2, 29));
  const QVariant liste(QStringList{QStringLiteral("a"), QStringLiteral("b, c")});
  {
    QSettings q(datei(), QSettings::IniFormat);
    q.setValue(QStringLiteral("spaeter/rechteck"), rechteck);
    q.setValue(QStringLiteral("spaeter/datum"), datum);
    q.setValue(QStringLiteral("spaeter/liste"), liste);
    q.setValue(QStringLiteral("sprache"), 0);
  }
  Iniwerte w = von_platte();
  w[QStringLiteral("sprache")] = ini_roh(1);
  schreiben(ordner / "q.ini", ini_text(w).toStdString());
  const QSettings q(frisch(), QSettings::IniFormat);
  EXPECT_EQ(q.value(QStringLiteral("spaeter/rechteck")), rechteck);
  EXPECT_EQ(q.value(QStringLiteral("spaeter/datum")), datum);
  EXPECT_EQ(q.value(QStringLiteral("spaeter/liste")), liste);
  EXPECT_EQ(q.value(QStringLiteral("sprache")), QVariant(QStringLiteral("1")));
}

// Lines QSettings would not take make the whole text untrusted; comments,
// blank lines, a byte order mark and CR LF are fine.
TEST(IniLesen, FormUndFehler) {
  struct Fall {
    const char* name;
    std::string text;
    bool gelesen;
    const char* schluessel;  // checked when read
    const char* wert;
  };
  const Fall faelle[] = {
      {"comments and blanks", "; note\n\n  [anzeige]  \n beide_zustaende = true ; why\n", true,
       "anzeige/beide_zustaende", "true"},
      {"byte order mark and CR LF", "\xef\xbb\xbf[General]\r\nsprache=1\r\n", true, "sprache", "1"},
      {"quoted separator", "[t]\nx=\"a;b\"\n", true, "t/x", "a;b"},
      {"continued line", "[t]\nx=a\\\nb\n", true, "t/x", "ab"},
      {"last of equal keys", "sprache=0\nsprache=1\n", true, "sprache", "1"},
      {"no equals sign", "[General]\nsprache\n", false, nullptr, nullptr},
      {"section without bracket", "[anzeige\nbeide_zustaende=true\n", false, nullptr, nullptr},
      {"binary garbage", std::string("\x00\x01\xff[[[\n=\n", 9), false, nullptr, nullptr},
      {"empty", "", true, nullptr, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::optional<Iniwerte> w = ini_lesen(QByteArrayView(f.text.data(), static_cast<qsizetype>(f.text.size())));
    ASSERT_EQ(w.has_value(), f.gelesen);
    if (f.schluessel != nullptr) {
      ASSERT_TRUE(w->contains(QString::fromUtf8(f.schluessel)));
      EXPECT_EQ(ini_wert(w->at(QString::fromUtf8(f.schluessel))), QVariant(QString::fromUtf8(f.wert)));
    }
  }
}

}  // namespace
}  // namespace quarvel
