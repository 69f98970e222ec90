// Writes what CommonUtilities.dll yields as this program's folder to the file
// named by its one argument: the tests start copies of it in folders of their
// own, with the DLL found elsewhere on the search path.

#include <fstream>

#include "CommonUtilities.h"

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    std::ofstream out(argv[1], std::ios::binary);
    out << CCommonUtilities::getExecutablePath();
    return out ? 0 : 1;
}
