# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Orca exactly as /usr/bin/orca does, with two differences that let test sessions
of one user run side by side: the process is named notaro-orca, and Orca's refusal to
start while another Orca of this user runs is left out. Each test session has its own
D-Bus session bus, accessibility bus, display and speech server, so Orcas on other buses
never hear this one's programs; the harness itself refuses a second Orca on its own bus
(orca_session.orcas_on_bus).

Usage: orca_launcher.py ORCA-ARGUMENTS...
"""
import importlib.machinery
import importlib.util
import sys

PROCESS_NAME = "notaro-orca"
ORCA_PROGRAM = "/usr/bin/orca"


def main():
    loader = importlib.machinery.SourceFileLoader("orca_program", ORCA_PROGRAM)
    program = importlib.util.module_from_spec(importlib.util.spec_from_loader("orca_program", loader))
    loader.exec_module(program)  # defines its functions; main() is only called below
    name_process = program.setProcessName
    program.setProcessName = lambda name: name_process(PROCESS_NAME)
    program.otherOrcas = lambda: []
    sys.argv[0] = ORCA_PROGRAM
    return program.main()


if __name__ == "__main__":
    sys.exit(main())
