#include "velnor_app.h"

int main(int argc, char** argv) {
    static char fallbackName[] = "morvane";
    morvane::CVelnorApp app(argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName);
    app.InitInstance();
    return 0;
}
