#pragma once
// What the screen reader sees of the result box: Qt's own line-edit interface with one
// answer mended. See ResultBoxAccessible.cpp for why.

// Installs, once per process, the factory that gives every ResultBox its interface. Call
// before the first box is made.
void InstallResultBoxAccessible();
