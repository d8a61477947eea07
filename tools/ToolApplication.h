// SPDX-License-Identifier: GPL-3.0-or-later
// What every tool sets up first: the application object the catalogues need, and the
// user's language.
#pragma once

#include <QCoreApplication>

namespace tools {

class ToolApplication {
public:
    // argc must outlive the object, as main's does.
    ToolApplication(int& argc, char** argv);

private:
    QCoreApplication m_application;
};

}  // namespace tools
