/*
 * Holds data only, no functions: a table of C string pointers, then std::string and std::wstring
 * constants to compare, join or pass on. The table is filled in at compile time, but the string
 * objects are built by each source file's static initialisers, so static objects defined below the
 * include can read them and code that runs before those initialisers cannot. Error numbers index
 * the table directly from 0 to 35 without a range check, and entries 0, 29 and 33 lack the leading
 * colon of the others. Some texts occur under two names as separate objects, so changing one
 * leaves its twin as it was.
 */
#pragma once

// The SDK's shared texts: its folder and file names, softphone names,
// registry keys and value names of softphone installations, softphone
// executable names, field keys, and the table of error texts.
//
// Every object here has internal linkage: each source file that includes this
// header holds a complete set of its own, constructed in the order written
// when the module loads and destroyed in reverse when it unloads. A value is
// exactly the bytes written: backslashes are part of the values, so paths are
// raw literals, and the names with a trade mark or registered sign spell the
// sign's bytes out (Windows-1252 or UTF-8) whatever the source's character set.

#include <string>

#if defined(__GNUC__)
// Kept in every including module, read or not.
#define VEXLO_SDK_KEEP __attribute__((used))
#else
#define VEXLO_SDK_KEEP
#endif

namespace VexloSdk {

// Error texts by error number.
VEXLO_SDK_KEEP const char* const kErrorTexts[36] = {
    "No SP Error",
    ":Call accepted failed from SP",
    ":Call rejected failed from SP",
    ":Call ended failed from SP",
    ":Call hold failed from SP",
    ":Call resumed failed from SP",
    ":Outgoing call failed from SP",
    ":Call redial failed from SP",
    ":Redial history not present",
    ":Call missed failed from SP",
    ":Call failed from SP",
    ":Call status unknown",
    ":Softphone Connect failed",
    ":Softphone Disconnect failed",
    ":Dll not registered",
    ":Mute failed on softphone",
    ":SP status unknown",
    ":Headset not connected",
    ":Default headset object not found",
    ":Set HS state ringing failed",
    ":Call accept from HS failed",
    ":Call reject from HS failed",
    ":Call end from HS failed",
    ":Outgoing call on HS failed",
    ":Call Hold from HS failed",
    ":Call resume from HS failed",
    ":Call redial from HS failed",
    ":Mute on HS Failed",
    ":Call object not found",
    "Headset object not found",
    ":Softphone object not found",
    ":Call list is empty",
    ":Softphone list is empty",
    "Softphone initialization failed",
    ":Event can not handle in this state",
    ":Unknown Exception",
};

// SDK folder and file names.
const std::string kSdkCoreFolder = "SDKCore";
// Has a backslash at both ends, so it fits between a folder without a trailing one and a bare file
// name: "C:\Data" becomes "C:\Data\Kestrelund\".
const std::string kKestrelundFolder = R"(\Kestrelund\)";
const std::string kCrashReportsFolder = R"(\CrashReports\)";
// Brings its own leading backslash and so fits a folder that ends without one. Behind
// kCrashReportsFolder the separator would double: "\CrashReports\\activeDevice.txt".
const std::string kActiveDeviceFile = R"(\activeDevice.txt)";
// Has no separator of its own: the folder placed before it must already end in a backslash.
const std::string kSoftphoneInfoFile = "SoftphoneInfo.dat";
const std::string kCiscoJabberStatesFile = R"(\Plugins\StateTranslation\CiscoJabberStates.dat)";

// Softphone names and placeholder names.
const std::string kUnknownSoftphone = "Unknown Softphone";
// An ordinary four-letter text, so a test with empty() does not recognise it; compare with this
// constant instead.
const std::string kNoSoftphone = "None";
const std::string kThreeCxPhoneForWindows = "3CXPhone for Windows";
// The space after \xAE also ends the escape. A hex escape takes every hex digit that follows, and
// the C of "Communicator" is one, so the two must not be joined.
const std::string kAvayaOneXCommunicatorRegisteredCp1252 = "Avaya one-X\xAE Communicator";
const std::string kAvayaOneXCommunicator = "Avaya one-X Communicator";
const std::string kIbmSametimeConnect = "IBM Sametime Connect";
const std::string kUcOne = "UC-One";
// Eight bytes: five letters and the three UTF-8 bytes of the trade mark sign. It never equals
// kSkype in a byte comparison.
const std::string kSkypeTradeMarkUtf8 = "Skype\xE2\x84\xA2";
const std::string kThreeCx = "3CX";
const std::string kCiscoJabber = "Cisco Jabber";
const std::string kIbmSametime = "IBM Sametime";
const std::string kKestrelundDemoApp = "Kestrelund Demo App";
const std::string kMicrosoftLync = "Microsoft Lync";
const std::string kSkype = "Skype";
// Begins with the whole text of kSkype, so a prefix or substring search for the shorter name finds
// this one too. Compare whole strings, or try the longer name first.
const std::string kSkypeForBusiness = "Skype for Business";
const std::string kCiscoIpCommunicator = "Cisco IP Communicator";
const std::string kAvayaOneXCommunicatorTradeMarkCp1252 = "Avaya one-X\x99 Communicator";
// The same name as the constant above in another encoding: 27 bytes here, 25 with the single byte
// \x99, 24 in the plain spelling. Comparing bytes treats them as different names, so text from
// outside has to be checked against each spelling it may use.
const std::string kAvayaOneXCommunicatorTradeMarkUtf8 = "Avaya one-X\xE2\x84\xA2 Communicator";
const std::string kAvayaCommunicator = "Avaya Communicator";
const std::string kAvayaOneXAgent = "Avaya one-X Agent";
const std::string kAvayaCommunicatorForMicrosoftLync = "Avaya Communicator for Microsoft Lync";
const std::string kAvayaAuraAgentDesktop = "Avaya Aura Agent Desktop";
const std::string kShoreTelCommunicator = "ShoreTel Communicator";
const std::string kSwyxIt = "SwyxIt!";
const std::string kNetPhoneClient = "NetPhone Client";
const std::string kMiCloudTelepo = "MiCloud Telepo";
const std::string kBroadSoftUcOne = "BroadSoft UC-One";
const std::string kAvayaEquinox = "Avaya Equinox";
const std::string kMitelMiCloudTelepo = "Mitel MiCloud Telepo";
const std::string kKestrelundSoftphoneDemoApp = "Kestrelund Softphone DemoApp";
const std::string kKestrelundSoftphoneSdkDemoApp = "Kestrelund Softphone SDK Demo App";
const std::string kUnsupportedSoftphone = "UnsupportedSF";
const std::string kOtherSoftphones = "Other Softphones";
// Same text as kMicrosoftLync, and the next constant matches kSkypeForBusiness. They compare
// equal, so code cannot tell from the value which of the two names was used.
const std::string kMicrosoftLyncName = "Microsoft Lync";
const std::string kSkypeForBusinessName = "Skype for Business";
// Ends in its own separator, so a name can be appended directly: "Softphone::" and "Zoom" give
// "Softphone::Zoom".
const std::string kSoftphonePrefix = "Softphone::";
const std::string kMicrosoftTeams = "Microsoft Teams";
const std::string kZoom = "Zoom";

// Registry keys, value names and relative paths.
const std::string kAvayaOneXCommunicatorSettingsKey =
    R"(SOFTWARE\Avaya\Avaya one-X Communicator\Settings)";
// Names no root and starts without a backslash, the form registry functions expect of a subkey;
// the root, such as HKEY_LOCAL_MACHINE, is passed separately as a handle.
const std::string kAvayaCommunicatorSettingsKey = R"(SOFTWARE\Avaya\Avaya Communicator\Settings)";
const std::string kAvayaOneXAgentSettingsKey = R"(SOFTWARE\Avaya\Avaya one-X Agent\Settings)";
// Starts with an account's security identifier, which places it below HKEY_USERS, where loaded
// user hives are named that way. Under another root the path does not lead to that hive.
const std::string kAvayaOneXAgentUserKey =
    R"(S-1-5-21-3623811015-3361044348-2030300820-1013\SOFTWARE\Avaya\Avaya one-X Agent)";
const std::string kAvayaCommunicatorForLync2013SettingsKey =
    R"(SOFTWARE\Avaya\Avaya Communicator for Microsoft Lync 2013\Settings)";
const std::string kAvayaCommunicatorForLync2010SettingsKey =
    R"(SOFTWARE\Avaya\Avaya Communicator for Microsoft Lync 2010\Settings)";
// Lies below "Windows NT", a different key from the "Windows\CurrentVersion" that the App Paths
// and Uninstall keys further down use.
const std::string kWindowsCurrentVersionKey = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion)";
const std::string kInstallPathValue = "InstallPath";
const std::string kAgentInstallPathValue = "InstallPath";
const std::string kPathValue = "Path";
const std::string kAgentPathValue = "Path";
const std::string kCiscoCommunicatorKey = R"(SOFTWARE\Cisco Systems, Inc.\Communicator)";
const std::string kSoftPhoneDataValue = "SoftPhoneData";
const std::string kSametimeConnectKey = R"(SOFTWARE\IBM\Sametime Connect)";
const std::string kSdkDemoConfigsKey =
    R"(SOFTWARE\Kestrelund Voradidurovude\Kestrelund SDK Demo\Configs)";
// Ends in a backslash but has none in front, so the path before it must supply one. Followed by
// kRcpLauncherExecutable it gives "rcp\rcplauncher.exe".
const std::string kRcpFolder = R"(rcp\)";
const std::string kBasePathValue = "BasePath";
const std::string kShoreWareClientKey = R"(SOFTWARE\Shoreline Teleworks\ShoreWare Client)";
const std::string kSwyxItKey = R"(SOFTWARE\Swyx\SwyxIt!)";
const std::string kNetPhoneClientKey = R"(SOFTWARE\T-Com\NetPhone Client)";
// Windows keeps the command line for opening a telepo: link under such a key. That text can carry
// quotes and arguments, so it is not a bare file path.
const std::string kTelepoOpenCommandKey = R"(SOFTWARE\Classes\telepo\shell\open\command)";
const std::string kLocationValue = "Location";
const std::string kSkypePhoneKey = R"(Software\Skype\Phone)";
const std::string kStatsSentVersionValue = "StatsSentVersion";
const std::string kSkypePathValue = "SkypePath";
const std::string kCiscoTelOpenCommandKey = R"(Software\Classes\ciscotel\shell\open\command)";
const std::string kCiscoTelDefaultValue = "Default";
const std::string kThreeCxPhoneAppPathKey =
    R"(Software\Microsoft\Windows\CurrentVersion\App Paths\3CXPhone)";
const std::string kThreeCxPhoneDefaultValue = "Default";
const std::string kSdkDemoExecutable = R"(SoftphoneSDKDemo\VexloSDKDemo.exe)";

// Registry keys and value names, 16-bit.
const std::wstring kLync2013Key = LR"(SOFTWARE\Microsoft\Office\15.0\Lync)";
// Click-to-Run installations keep a registry image of their own below REGISTRY\MACHINE, which is
// why a second Software\Wow6432Node branch appears inside the path.
const std::wstring kLync2016ClickToRunKey =
    LR"(SOFTWARE\Microsoft\Office\ClickToRun\REGISTRY\MACHINE\Software\Wow6432Node\Microsoft\Office\16.0\Lync)";
const std::wstring kCapabilitiesKey = L"Capabilities";
const std::wstring kApplicationNameValue = L"ApplicationName";
const std::wstring kCommunicatorKey = LR"(SOFTWARE\Microsoft\Communicator)";
const std::wstring kInstallationDirectoryValue = L"InstallationDirectory";
// App Paths keys are named after an executable: the default value gives its full path, and the
// optional "Path" value gives folders to search.
const std::wstring kLyncAppPathKey =
    LR"(Software\Microsoft\Windows\CurrentVersion\App Paths\Lync.exe)";
const std::wstring kInstallRootValue = L"InstallRoot";
const std::wstring kLyncPathValue = L"Path";
const std::wstring kCommunicatorPathValue = L"Path";
// Spells out the 32-bit view so that a 64-bit process can reach it as well. In a 32-bit process on
// 64-bit Windows, the next key is redirected to this same place.
const std::wstring kBroadSoftWow64Key = LR"(SOFTWARE\WOW6432Node\BroadSoft\InstalledBrandedBTBC)";
const std::wstring kBroadSoftKey = LR"(SOFTWARE\BroadSoft\InstalledBrandedBTBC)";
const std::wstring kAvayaEquinoxKey = LR"(SOFTWARE\Avaya\Avaya Equinox)";
const std::wstring kAvayaEquinoxWow64Key = LR"(SOFTWARE\WOW6432Node\Avaya\Avaya Equinox)";

// A relative file path, registry keys and value names.
const std::string kJabberBootstrapFile =
    R"(\Cisco Systems\Cisco Jabber\jabber-bootstrap.properties)";
// This path exists below both HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER, so the root handle decides
// whether a per-machine or a per-user installation is found.
const std::string kTeamsUninstallKey =
    R"(Software\Microsoft\Windows\CurrentVersion\Uninstall\Teams)";
const std::string kTeamsInstallLocationValue = "InstallLocation";
const std::string kZoomUninstallKey =
    R"(Software\Microsoft\Windows\CurrentVersion\Uninstall\ZoomUMX)";
const std::string kZoomInstallLocationValue = "InstallLocation";

// Softphone executable file names.
const std::string kCommunicatorK9Executable = "communicatork9.exe";
// Windows ignores case in file names but std::string comparison does not: "OneXCUI.exe" names the
// same file yet differs from this text.
const std::string kOneXCommunicatorExecutable = "onexcui.exe";
const std::string kAvayaCommunicatorExecutable = "AvayaCommunicator.exe";
const std::string kOneXAgentExecutable = "OneXAgentUI.exe";
const std::string kShoreTelExecutable = "ShoreTel.exe";
const std::string kRcpLauncherExecutable = "rcplauncher.exe";
const std::string kCommunicatorForLync2013Executable = "CommunicatorForLync2013.exe";
const std::string kCommunicatorForLync2010Executable = "CommunicatorForLync2010.exe";
const std::string kCcadExecutable = "CCAD.exe";

// An empty value.
const std::string kEmptyValue = "";

// Field keys.
const std::string kRequestIdKey = "ReqID";
const std::string kSoftphoneIdKey = "SFID";
const std::string kSoftphoneNameKey = "SFName";
// Also the tail of "SametimeCallID", so a plain substring search for this key can stop at the
// other one.
const std::string kCallIdKey = "CallID";
const std::string kConferenceIdKey = "ConfID";
const std::string kCallerNameKey = "CallerName";
const std::string kSoftphoneIconImageKey = "SFIconImage";
const std::string kRedialSupportKey = "RedialSupport";
const std::string kOffHookSupportKey = "OffHookSupport";
const std::string kMuteSupportKey = "MuteSupport";
const std::string kReasonKey = "Reason";
const std::string kReturnCodeKey = "ReturnCode";
const std::string kIdForResponseKey = "IDForResponse";
const std::string kCallPlacedToKey = "CallPlacedTo";
const std::string kLogFileNameKey = "LogFileName";
const std::string kMuteKey = "Mute";
const std::string kHeadsetNameKey = "HeadsetName";
const std::string kHeadsetTypeKey = "HeadsetType";
const std::string kHeadsetPathKey = "HeadsetPath";
// In capitals throughout, unlike the headset keys above; a case-sensitive lookup of
// "HeadsetStatus" or "HsStatus" misses it.
const std::string kHeadsetStatusKey = "HSSTATUS";
const std::string kSametimeCallIdKey = "SametimeCallID";
const std::string kSpAccountKey = "SPAccount";
// A value rather than a key, and text rather than a number: an integer id must be converted before
// it is compared with this.
const std::string kNoIdValue = "-1";
} // namespace VexloSdk
