#pragma once

// The SDK's utility class. CommonUtilities.dll defines getExecutablePath; the
// media player manager calls it to find the remoting program beside the host,
// and exports the copy assignment.

#include <string>

#ifdef VEXLO_COMMONUTILITIES_BUILD
#define VEXLO_COMMONUTILITIES_API __declspec(dllexport)
#else
// Plain declarations: the linker takes the function from CommonUtilities'
// import library, or from a test's own definition.
#define VEXLO_COMMONUTILITIES_API
#endif

#ifdef VEXLO_MEDIAPLAYERMANAGER_BUILD
#define VEXLO_COMMONUTILITIES_ASSIGNMENT_API __declspec(dllexport)
#else
#define VEXLO_COMMONUTILITIES_ASSIGNMENT_API __declspec(dllimport)
#endif

// No instance data: copying one copies nothing.
class CCommonUtilities {
public:
    VEXLO_COMMONUTILITIES_ASSIGNMENT_API CCommonUtilities& operator=(const CCommonUtilities& other);

    // The folder that holds the host process's executable, in the ANSI code
    // page, without a trailing backslash ("C:\Program Files\Host").
    VEXLO_COMMONUTILITIES_API static std::string getExecutablePath();
};
