// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ToolApplication.h"

#include <clocale>

#include "text/Language.h"

namespace tools {

ToolApplication::ToolApplication(int& argc, char** argv) : m_application(argc, argv) {
    // The application takes the user's locale for everything; numbers are written and
    // read the one way, whatever the language of the words around them.
    std::setlocale(LC_NUMERIC, "C");
    text::InstallTranslations();
}

}  // namespace tools
