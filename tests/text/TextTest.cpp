// SPDX-License-Identifier: GPL-3.0-or-later
// The words: the answer sentences in each catalogue's language, and the language chosen
// from the environment.

#include <map>
#include <string>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "text/AnswerText.h"
#include "text/Language.h"
#include "tests/QtPrinters.h"

namespace text {
namespace {

using Variables = std::map<std::string, std::string>;

// Feeds made-up environments to the language choice and checks the code it returns or the
// sentences that then come out. A map of variables becomes a lookup function shaped like getenv,
// so the tests do not depend on the language settings of whoever runs them. Choosing a language is
// tested without installing anything, while other tests install catalogues into the one
// application object that main creates. That state is shared by the whole run, so a test that
// changes it does so through a scoped object that goes back to English.
Environment From(const Variables& variables) {
    // The map is captured by copy, so the returned pointers stay valid as long as this function
    // object lives, even if the caller's map was a temporary.
    return [variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        // A variable set to nothing gives an empty string and a missing one gives null, as getenv
        // does.
        return found == variables.end() ? nullptr : found->second.c_str();
    };
}

// Installs the catalogues for `variables` for as long as it lives; English again after.
class Speaking {
public:
    explicit Speaking(const Variables& variables) : m_language(InstallTranslations(From(variables))) {}
    // Goes back to English, not to the language before, so nested objects do not restore one
    // another.
    ~Speaking() { InstallTranslations(From({})); }
    const QString& Language() const { return m_language; }

private:
    QString m_language;
};

// The comparison includes the order, so a new catalogue has to be added here in its place.
TEST(CatalogueLanguages, AreTheCompiledCatalogues) { EXPECT_EQ(CatalogueLanguages(), QStringList({"de", "es", "fr"})); }

TEST(ChooseLanguage, FollowsTheEnvironmentAsGettextDoes) {
    const QStringList available = CatalogueLanguages();
    // An empty language stands for English, which has no catalogue. In it:pt_BR:de_AT the first
    // two are passed over and de_AT is cut down to de.
    const struct {
        Variables variables;
        const char* language;
    } cases[] = {
        {{}, ""},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "fr_CA.UTF-8@latin"}}, "fr"},
        {{{"LANG", "es"}}, "es"},
        // LC_ALL over LC_MESSAGES over LANG; an empty one counts as unset.
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {{{"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "es"},
        {{{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, "de"},
        // LANGUAGE, in its order, over the locale; the first it has a catalogue for.
        {{{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {{{"LANGUAGE", "it:pt_BR:de_AT"}, {"LANG", "es_ES.UTF-8"}}, "de"},
        {{{"LANGUAGE", "it"}, {"LANG", "de_DE.UTF-8"}}, ""},
        {{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, ""},
        {{{"LANGUAGE", ""}, {"LANG", "es_MX.UTF-8"}}, "es"},
        // C and POSIX are English, LANGUAGE or not.
        {{{"LANGUAGE", "de"}, {"LANG", "C"}}, ""},
        {{{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, ""},
        {{{"LC_ALL", "POSIX"}, {"LANG", "fr_FR.UTF-8"}}, ""},
        {{{"LANGUAGE", "de"}}, ""},
        // Languages without a catalogue are English.
        {{{"LANG", "ja_JP.UTF-8"}}, ""},
        {{{"LANG", "en_US.UTF-8"}}, ""},
    };
    for (const auto& c : cases) {
        std::string described;
        for (const auto& [name, value] : c.variables) described += name + "=" + value + " ";
        EXPECT_EQ(ChooseLanguage(From(c.variables), available), c.language) << described;
    }
}

TEST(AnswerSentence, InEachLanguage) {
    const engine::Answer nothing{engine::AnswerKind::NothingFound, 0};
    const engine::Answer unknown{engine::AnswerKind::NotIdentified, 0};
    // A sure answer is the bare number in each language, so it has no column in the table below.
    const engine::Answer sure{engine::AnswerKind::Sure, 20};
    const engine::Answer probable{engine::AnswerKind::Probable, 20};
    const struct {
        const char* lang;
        const char* nothing;
        const char* unknown;
        const char* probable;
    } cases[] = {
        {"C", "Sorry, there wasn't anything to identify.", "Sorry, the bill could not be identified.", "Probably a 20"},
        {"de_DE.UTF-8", "Leider war nichts zu erkennen.", "Leider wurde der Geldschein nicht erkannt.",
         "Wahrscheinlich 20"},
        {"fr_FR.UTF-8", "Désolé, il n'y avait rien à identifier.", "Désolé, le billet n'a pas pu être identifié.",
         "Probablement 20"},
        {"es_ES.UTF-8", "Lo siento, no había nada que identificar.", "Lo siento, no se pudo identificar el billete.",
         "Probablemente 20"},
    };
    for (const auto& c : cases) {
        // Made anew each round and destroyed at its end, so no catalogue carries over to the next
        // language.
        const Speaking speaking(Variables{{"LANG", c.lang}});
        EXPECT_EQ(AnswerSentence(nothing), QString::fromUtf8(c.nothing)) << c.lang;
        EXPECT_EQ(AnswerSentence(unknown), QString::fromUtf8(c.unknown)) << c.lang;
        EXPECT_EQ(AnswerSentence(sure), QStringLiteral("20")) << c.lang;
        EXPECT_EQ(AnswerSentence(probable), QString::fromUtf8(c.probable)) << c.lang;
    }
}

TEST(AnswerSentence, FollowsStatusAndConfidence) {
    // Status -1 gives the sentence for nothing found. With status 0, a confidence of 0 means not
    // identified, 70 and above gives the bare number, and the other values, a negative one
    // included, give the hedged sentence. The English wording relies on no catalogue being
    // installed at this point.
    const struct {
        int status;
        std::int32_t id;
        std::int32_t confidence;
        const char* sentence;
    } cases[] = {
        {-1, 20, 0, "Sorry, there wasn't anything to identify."},
        {0, 20, 0, "Sorry, the bill could not be identified."},
        {0, 20, 100, "20"},
        {0, 20, 70, "20"},
        {0, 20, 69, "Probably a 20"},
        {0, 5, 1, "Probably a 5"},
        {0, -7, 91, "-7"},
        {0, 20, -12, "Probably a 20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerSentence(c.status, c.id, c.confidence), c.sentence)
            << "status " << c.status << " confidence " << c.confidence;
}

TEST(InstallTranslations, AnotherLanguageReplacesTheFirst) {
    {
        const Speaking german(Variables{{"LANG", "de_DE.UTF-8"}});
        EXPECT_EQ(german.Language(), "de");
        const Speaking french(Variables{{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}});
        EXPECT_EQ(french.Language(), "fr");
        // A German catalogue still in force could supply this sentence instead of the French one.
        EXPECT_EQ(AnswerSentence(0, 50, 10), "Probablement 50");
    }
    // Both objects are gone by now, the French one first.
    EXPECT_EQ(AnswerSentence(0, 50, 10), "Probably a 50");
}

TEST(InstallTranslations, BringsQtsOwnButtonsWhereTheSystemHasThem) {
    const QString qtCatalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm";
    // Qt's German catalogue is a separate file that an installation may lack, so its absence skips
    // the test instead of failing it.
    if (!QFileInfo::exists(qtCatalogue)) GTEST_SKIP() << qtCatalogue.toStdString() << " is not installed";
    const Speaking german(Variables{{"LANG", "de_DE.UTF-8"}});
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

}  // namespace
}  // namespace text

int main(int argc, char** argv) {
    // Translators are installed into the application object, so it has to exist before the first
    // test and outlive the last.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
