// The exported shell of the headset adapter interface, used from a host as the
// SDK's other modules use it: through a headset adapter of the test's own.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "IHSInterface.h"

namespace {

// A headset adapter that does nothing, with one field of its own to show that
// the interface's assignment leaves the derived part alone.
class SilentHeadset : public HSAdapterInterface::IHSInterface {
public:
    // The explicit keyword stops a plain int from turning into a headset by itself, so an
    // assignment such as leftPart = 2 cannot compile by way of this constructor.
    explicit SilentHeadset(int id = 0) : id(id) {}
    // Held only in the derived part, so it changes only if an assignment reaches beyond the
    // interface.
    int id;

    // Each override returns a fixed false, zero or empty string, or does nothing, so no call
    // changes the object. The override keyword ties each signature to the interface: if a
    // parameter, a const or a return type changes there, this class stops compiling instead of
    // quietly declaring a new function.
    bool connectHeadset(const std::string&) override { return false; }
    void disconnectHeadset() override {}
    bool isHeadsetConnected() const override { return false; }
    std::string getHeadsetName() const override { return std::string(); }
    std::string getHeadsetType() const override { return std::string(); }
    std::string getHeadsetPath() const override { return std::string(); }
    int getHeadsetStatus() const override { return 0; }
    bool isDefaultHeadset() const override { return false; }
    bool setDefaultHeadset() override { return false; }
    bool setIncomingCall(const std::string&, const std::string&) override { return false; }
    bool setOutgoingCall(const std::string&, const std::string&) override { return false; }
    bool setCallAccepted(const std::string&) override { return false; }
    bool setCallRejected(const std::string&) override { return false; }
    bool setCallEnded(const std::string&) override { return false; }
    bool setCallHeld(const std::string&) override { return false; }
    bool setCallResumed(const std::string&) override { return false; }
    bool setCallMissed(const std::string&) override { return false; }
    bool setConferenceStarted(const std::string&) override { return false; }
    bool setConferenceEnded(const std::string&) override { return false; }
    bool acceptCall(const std::string&) override { return false; }
    bool rejectCall(const std::string&) override { return false; }
    bool endCall(const std::string&) override { return false; }
    bool holdCall(const std::string&) override { return false; }
    bool resumeCall(const std::string&) override { return false; }
    bool redialLastNumber() override { return false; }
    bool placeOutgoingCall(const std::string&) override { return false; }
    bool isRedialSupported() const override { return false; }
    bool isOffHookSupported() const override { return false; }
    bool setMute(bool) override { return false; }
    bool isMuted() const override { return false; }
    bool isMuteSupported() const override { return false; }
    bool startRinging() override { return false; }
    bool stopRinging() override { return false; }
    bool isRinging() const override { return false; }
    bool setActiveSoftphone(int, const std::string&) override { return false; }
    int getActiveSoftphoneId() const override { return 0; }
    std::string getActiveSoftphoneName() const override { return std::string(); }
    int getLastErrorCode() const override { return 0; }
    bool handleEvent(int, const std::string&) override { return false; }
};

// Both sides are treated as the interface type, which makes the compiler pick the interface's own
// assignment. Assigning left = right directly would use the derived class's implicit assignment,
// which copies id, and would test something else.
TEST(IHSInterfaceShell, AssignmentCopiesNothingAndYieldsTheLeftHandObject) {
    SilentHeadset left(1);
    SilentHeadset right(2);
    // The static type of this reference decides which assignment operator runs, since the operator
    // is looked up on the interface and not on SilentHeadset.
    HSAdapterInterface::IHSInterface& leftPart = left;
    // This reads as result = (leftPart = right): the assignment runs first and the new reference
    // binds to what it returns.
    HSAdapterInterface::IHSInterface& result = leftPart = right;
    // Equal addresses show that the operator returned the left-hand object itself, not a copy or
    // the right-hand one.
    EXPECT_EQ(&result, &leftPart);
    // The ids start as 1 and 2. Had the derived part been assigned as well, left.id would now be
    // 2.
    EXPECT_EQ(left.id, 1);
    EXPECT_EQ(right.id, 2);
    // Self-assignment must also return the same object and leave id at 1.
    HSAdapterInterface::IHSInterface& self = leftPart = leftPart;
    EXPECT_EQ(&self, &leftPart);
    EXPECT_EQ(left.id, 1);
}

// A host deletes headset adapters through the interface.
static_assert(std::has_virtual_destructor<HSAdapterInterface::IHSInterface>::value,
              "deleting through the interface must reach the adapter's destructor");

} // namespace
