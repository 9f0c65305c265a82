#include "app/AppMain.h"

int main(int argc, char** argv) {
    return lc::app::AppMain(argc, argv);
}
