# Writes the compiled catalogues ORDNER/<code>.mo for the codes in SPRACHEN
# (separated by ",") into the C++ source AUS: one byte array each and the
# table the text lookup finds them in.
string(REPLACE "," ";" sprachen "${SPRACHEN}")
set(inhalt "// Written by the build from po/*.po.\n#include \"text/katalog.h\"\n\nnamespace quarvel {\nnamespace {\n")
set(tabelle "")
foreach(sprache IN LISTS sprachen)
  string(MAKE_C_IDENTIFIER "${sprache}" kennung)
  file(READ "${ORDNER}/${sprache}.mo" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND inhalt "const unsigned char katalog_${kennung}[] = {${bytes}};\n")
  string(APPEND tabelle "    {\"${sprache}\", katalog_${kennung}, sizeof katalog_${kennung}},\n")
endforeach()
list(LENGTH sprachen anzahl)
if(anzahl EQUAL 0)
  # An array cannot be empty: a table of one entry that names no language.
  string(APPEND tabelle "    {\"\", nullptr, 0},\n")
endif()
string(APPEND inhalt "}  // namespace\n\nconst EingebetteterKatalog eingebettete_kataloge[] = {\n${tabelle}};\n"
       "const std::size_t anzahl_eingebettete_kataloge = ${anzahl};\n\n}  // namespace quarvel\n")
# Rewritten only when it changes, so an unchanged catalogue recompiles nothing.
file(CONFIGURE OUTPUT "${AUS}" CONTENT "${inhalt}" @ONLY)
