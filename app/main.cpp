#include "app/ReaderApp.h"

int main(int argc, char** argv) {
    CReaderApp app;
    return app.Run(argc, argv);
}
