// The window's catalogues against its sources: every text the window marks for translation is
// in each language's catalogue, English included, and translated there. Qt falls back to the
// source text for a missing entry without a word, so a text added to the code and forgotten in
// a catalogue shows in English in every language; only a comparison with what the sources hold
// finds it. The sources are read by Qt's own extractor, run as a program, so texts marked
// through tables (QT_TRANSLATE_NOOP) count exactly as the build sees them.
#include <QFile>
#include <QXmlStreamReader>
#include <filesystem>
#include <map>
#include <set>

#include "tests/support/child_process.h"

namespace vendrel::test {
namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string context;
    std::string source;
    bool operator<(const Entry& other) const {
        return std::tie(context, source) < std::tie(other.context, other.source);
    }
};

struct Catalogue {
    std::set<Entry> entries;
    std::vector<std::string> untranslated;  // "context: source", unfinished or empty
};

Catalogue readCatalogue(const fs::path& file) {
    Catalogue catalogue;
    QFile in(QString::fromStdString(file.string()));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file;
    QXmlStreamReader xml(&in);
    std::string context, source, translation;
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
            } else if (name == QLatin1String("message")) {
                source.clear(), translation.clear(), unfinished = false;
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                // Entries the sources no longer hold are kept by Qt's tools as "vanished" or
                // "obsolete"; they are not shown, so they are skipped here and caught below as
                // entries the sources lack.
                unfinished = type == QLatin1String("unfinished");
                if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                    source.clear();
                translation =
                    xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") &&
                   !source.empty()) {
            catalogue.entries.insert({context, source});
            if (unfinished || translation.empty())
                catalogue.untranslated.push_back(context + ": " + source);
        }
    }
    EXPECT_FALSE(xml.hasError()) << file << ": " << xml.errorString().toStdString();
    return catalogue;
}

TEST(Catalogues, HoldEveryTextOfTheWindowTranslatedInEachLanguage) {
    const fs::path sources = fs::path(VENDREL_SOURCE_DIR) / "app" / "ui";
    const fs::path scratch =
        fs::temp_directory_path() / ("vendrel-catalogues-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const fs::path extracted = scratch / "sources.ts";
    const auto run = runProgram(
        {VENDREL_LUPDATE, "-silent", "-no-obsolete", sources.string(), "-ts", extracted.string()},
        true);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const Catalogue fromSources = readCatalogue(extracted);
    fs::remove_all(scratch);
    ASSERT_FALSE(fromSources.entries.empty()) << "the extractor found no text in " << sources;

    for (const auto& file : fs::directory_iterator(sources / "translations")) {
        if (file.path().extension() != ".ts")
            continue;
        SCOPED_TRACE(file.path().filename().string());
        const Catalogue catalogue = readCatalogue(file.path());
        std::vector<std::string> missing, stale;
        for (const Entry& entry : fromSources.entries)
            if (!catalogue.entries.count(entry))
                missing.push_back(entry.context + ": " + entry.source);
        for (const Entry& entry : catalogue.entries)
            if (!fromSources.entries.count(entry))
                stale.push_back(entry.context + ": " + entry.source);
        EXPECT_TRUE(missing.empty()) << "texts the window shows that the catalogue lacks:\n  "
                                     << testing::PrintToString(missing);
        EXPECT_TRUE(stale.empty())
            << "entries no source holds any longer:\n  " << testing::PrintToString(stale);
        EXPECT_TRUE(catalogue.untranslated.empty())
            << "entries left untranslated:\n  " << testing::PrintToString(catalogue.untranslated);
    }
}

}  // namespace
}  // namespace vendrel::test
