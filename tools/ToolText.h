// SPDX-License-Identifier: GPL-3.0-or-later
// The tools' messages in the user's language. Each text is written out as
// Tools::tr("...") (or QT_TRANSLATE_NOOP("Tools", "...") where it must be a constant),
// so that the catalogues' update finds it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QString>

#include "engine/ModelFile.h"
#include "features/FeatureFile.h"

namespace tools {

class Tools {
    Q_DECLARE_TR_FUNCTIONS(Tools)
};

// The translated text as UTF-8, its %1, %2... replaced by `values` byte for byte (file
// names need not be UTF-8) and in one pass (a value holding "%2" stays as it is).
std::string Words(const QString& text, std::initializer_list<std::string_view> values = {});

// A constant text marked with QT_TRANSLATE_NOOP("Tools", ...), translated.
std::string Words(const char* constant);

// The texts more than one tool says.
// Why a model file could not be loaded.
std::string Describe(engine::LoadFailure failure);
// A field of the model header, by the name the messages give it.
std::string Describe(engine::HeaderField field);
// Why a feature file could not be used.
std::string Describe(features::FileFailure failure);

}  // namespace tools
