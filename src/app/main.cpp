#if defined(LC_WEB_PAGE)
#include "app/web/WebPage.h"

int main(int argc, char** argv) {
    return lc::app::WebPage::Run(argc, argv);
}
#else
#include "app/AppMain.h"

int main(int argc, char** argv) {
    return lc::app::AppMain(argc, argv);
}
#endif
