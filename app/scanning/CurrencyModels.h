// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The currencies the dialog lists, and the one whose models the engine holds for
// identifying: where each one's files are, how its bills are scanned, and what Enter says
// instead of scanning when its models cannot name a bill. The engine holds one currency
// for the whole process; this owns it from the first load and frees it at the end.

#include <QHash>
#include <QString>
#include <QStringList>

class CurrencyModels {
public:
    // programFolder: the program's folder, ending in '/'.
    explicit CurrencyModels(QString programFolder);
    ~CurrencyModels();
    CurrencyModels(const CurrencyModels&) = delete;
    CurrencyModels& operator=(const CurrencyModels&) = delete;

    // The currencies found: the user's own folder first, then the shipped ones, then the
    // program's own (a copy that is not installed). A name is listed once and loaded from
    // the first folder that has it. By name, so that a name comes before the longer names
    // it begins ("Lumen" before "Lumen Colour") and a prefix search finds it first.
    QStringList Find();
    // A currency just saved into folder: it is loaded from there from now on.
    void Add(const QString& name, const QString& folder);

    // Loads currency's models in place of the earlier currency's; one that cannot be
    // loaded leaves none, and Word says why.
    void Load(const QString& currency);
    void Free();

    // How the loaded currency's bills are scanned: in colour or not, and how high (inches).
    bool Colour() const { return m_colour; }
    double BillHeight() const { return m_billHeight; }
    // A sentence about the loaded currency that Enter says instead of scanning, or "":
    // why it could not be loaded, every time; that its features could not, once.
    QString Word();

private:
    QString m_programFolder;
    // Each listed currency's folder, ending in '/'.
    QHash<QString, QString> m_folders;
    bool m_colour = false;
    double m_billHeight = 0.0;
    QString m_problem;
    QString m_notice;
};
