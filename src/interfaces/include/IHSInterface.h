#pragma once

// The SDK's headset adapter interface: what every headset adapter of the SDK
// implements so that the softphone side can drive a headset without knowing
// which one it is. This library implements none and only exports the shell:
// the constructors, destructor, assignment and table of virtual operations.

#include <string>

#ifdef VEXLO_MEDIAPLAYERMANAGER_BUILD
#define VEXLO_HSINTERFACE_API __declspec(dllexport)
#else
#define VEXLO_HSINTERFACE_API __declspec(dllimport)
#endif

namespace HSAdapterInterface {

class VEXLO_HSINTERFACE_API IHSInterface {
public:
    IHSInterface();
    IHSInterface(const IHSInterface& other);
    virtual ~IHSInterface();
    IHSInterface& operator=(const IHSInterface& other);

    // Connection to the headset.
    virtual bool connectHeadset(const std::string& headsetPath) = 0;
    virtual void disconnectHeadset() = 0;
    virtual bool isHeadsetConnected() const = 0;
    virtual std::string getHeadsetName() const = 0;
    virtual std::string getHeadsetType() const = 0;
    virtual std::string getHeadsetPath() const = 0;
    virtual int getHeadsetStatus() const = 0;
    virtual bool isDefaultHeadset() const = 0;
    virtual bool setDefaultHeadset() = 0;

    // Calls reported to the headset by the softphone.
    virtual bool setIncomingCall(const std::string& callId, const std::string& callerName) = 0;
    virtual bool setOutgoingCall(const std::string& callId, const std::string& callPlacedTo) = 0;
    virtual bool setCallAccepted(const std::string& callId) = 0;
    virtual bool setCallRejected(const std::string& callId) = 0;
    virtual bool setCallEnded(const std::string& callId) = 0;
    virtual bool setCallHeld(const std::string& callId) = 0;
    virtual bool setCallResumed(const std::string& callId) = 0;
    virtual bool setCallMissed(const std::string& callId) = 0;
    virtual bool setConferenceStarted(const std::string& conferenceId) = 0;
    virtual bool setConferenceEnded(const std::string& conferenceId) = 0;

    // Call control from the headset's buttons.
    virtual bool acceptCall(const std::string& callId) = 0;
    virtual bool rejectCall(const std::string& callId) = 0;
    virtual bool endCall(const std::string& callId) = 0;
    virtual bool holdCall(const std::string& callId) = 0;
    virtual bool resumeCall(const std::string& callId) = 0;
    virtual bool redialLastNumber() = 0;
    virtual bool placeOutgoingCall(const std::string& number) = 0;
    virtual bool isRedialSupported() const = 0;
    virtual bool isOffHookSupported() const = 0;

    // Mute.
    virtual bool setMute(bool mute) = 0;
    virtual bool isMuted() const = 0;
    virtual bool isMuteSupported() const = 0;

    // Ringing.
    virtual bool startRinging() = 0;
    virtual bool stopRinging() = 0;
    virtual bool isRinging() const = 0;

    // The softphone the headset serves.
    virtual bool setActiveSoftphone(int softphoneId, const std::string& softphoneName) = 0;
    virtual int getActiveSoftphoneId() const = 0;
    virtual std::string getActiveSoftphoneName() const = 0;

    // Errors and events.
    virtual int getLastErrorCode() const = 0;
    virtual bool handleEvent(int eventId, const std::string& payload) = 0;
};

} // namespace HSAdapterInterface
