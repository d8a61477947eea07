// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scanning/CurrencyModels.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <QFile>

#include "app/base/DialogText.h"
#include "engine/Engine.h"
#include "engine/ModelFile.h"
#include "platform/DataFolders.h"
#include "recognition/Facade.h"

// Finds the currency files, remembers each one's folder and has the engine hold the models of the
// one chosen. Find builds the table from name to folder and Add enters a newly saved currency;
// Load looks the folder up there and replaces what the engine held. What went wrong is kept as a
// sentence until Word is asked for it.
CurrencyModels::CurrencyModels(QString programFolder) : m_programFolder(std::move(programFolder)) {}

CurrencyModels::~CurrencyModels() { Free(); }

QStringList CurrencyModels::Find() {
    const std::string program = QFile::encodeName(m_programFolder).toStdString();
    const std::vector<platform::CurrencyFile> found = platform::FindCurrencies(
        platform::CurrencyFolders(platform::ProcessEnvironment, program, platform::ProgramCopyOf(program)));
    QStringList currencies;
    // The table is built anew, so a folder entered by Add stays only if this search finds it too.
    m_folders.clear();
    for (const platform::CurrencyFile& file : found) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(file.name));
        currencies << name;
        m_folders.insert(name, QFile::decodeName(QByteArray::fromStdString(file.folder)));
    }
    currencies.sort(Qt::CaseInsensitive);
    return currencies;
}

void CurrencyModels::Add(const QString& name, const QString& folder) { m_folders.insert(name, folder); }

void CurrencyModels::Load(const QString& currency) {
    Free();
    // A name that is not in the table is looked for in the program's folder.
    const QByteArray folder = QFile::encodeName(m_folders.value(currency, m_programFolder));
    const QByteArray fileName = QFile::encodeName(currency + QStringLiteral(".ezm"));
    int colour = 0;
    int height = 0;
    int width = 0;
    m_problem.clear();
    m_notice.clear();
    LoadModels(folder.constData(), fileName.constData(), &colour, &height, &width);
    m_colour = colour != 0;
    // The model gives the height in hundredths of an inch: 262 becomes 2.62 inches.
    m_billHeight = height * 0.01;
    const engine::LoadFailure failure = LastLoadFailure();
    if (failure != engine::LoadFailure::None) {
        // Every Enter would only say the bill was not identified.
        std::fprintf(stderr, "%s: %s\n", engine::ModelPath(folder.constData(), fileName.constData()).c_str(),
                     engine::Describe(failure));
        m_problem = DialogText::CurrencyNotLoaded(currency, DialogText::ModelFileProblem(failure));
        Free();  // none of an earlier currency may answer for this one
        return;
    }
    // NAME.ezf beside it, when there is one, gives the second look; a damaged one is
    // told on standard error by the load, and here once.
    if (LoadFeatureModels(folder.constData(), fileName.constData()) < 0)
        m_notice = DialogText::FeaturesNotLoaded(currency);
}

// Empties the engine only. m_problem is left as it is, so Load can set it first and then call
// this.
void CurrencyModels::Free() {
    FreeModels();
    FreeFeatureModels();
}

QString CurrencyModels::Word() {
    if (!m_problem.isEmpty()) return m_problem;
    QString notice;
    // The swap leaves m_notice empty, so the next call returns "" and Enter scans.
    std::swap(notice, m_notice);
    return notice.isEmpty() ? notice : notice + QLatin1Char(' ') + DialogText::PressEnter();
}
