// The COM object kit that every object of ours, shipped and stand-in, is
// made with: which ids an object answers and with which pointer, its
// reference count, and its end at the last release.

#include <windows.h>
#include <activation.h>
#include <asyncinfo.h>
#include <servprov.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "win/ComObject.h"

namespace {

// Interfaces declared by hand, as the WinRT ones are at the ABI, each with
// its id by argument-dependent lookup. Each method names its interface.
struct ITestBase : IUnknown {
    virtual int STDMETHODCALLTYPE base() = 0;
};
struct ITestDerived : ITestBase {
    virtual int STDMETHODCALLTYPE derived() = 0;
};
struct ITestWinRt : IInspectable {
    virtual int STDMETHODCALLTYPE winRt() = 0;
};
struct ITestDual : IDispatch {
    virtual int STDMETHODCALLTYPE dual() = 0;
};

GUID interfaceId(ITestBase*) {
    return {0x5b1e7f60, 0x3a0c, 0x4d2e, {0x9f, 0x11, 0x6c, 0x20, 0x8e, 0x41, 0x0a, 0x01}};
}
GUID interfaceId(ITestDerived*) {
    return {0x5b1e7f60, 0x3a0c, 0x4d2e, {0x9f, 0x11, 0x6c, 0x20, 0x8e, 0x41, 0x0a, 0x02}};
}
GUID interfaceId(ITestWinRt*) {
    return {0x5b1e7f60, 0x3a0c, 0x4d2e, {0x9f, 0x11, 0x6c, 0x20, 0x8e, 0x41, 0x0a, 0x03}};
}
GUID interfaceId(ITestDual*) {
    return {0x5b1e7f60, 0x3a0c, 0x4d2e, {0x9f, 0x11, 0x6c, 0x20, 0x8e, 0x41, 0x0a, 0x04}};
}

template <typename Interface> IID idOf() {
    return interfaceId(static_cast<Interface*>(nullptr));
}

// What the objects below went through.
struct Life {
    LONG made = 0;
    LONG hooks = 0;
    LONG destroyed = 0;
    LONG destroyedWhenHookRan = -1;
};

// An object of every kind of interface: one of the system's, a chain of two
// (the base carried by the derived one), two WinRT ones that share
// IInspectable, and a dual one; it runs the last-release hook.
class Everything final
    : public vexlo::win::ComObject<Everything, IServiceProvider, ITestDerived, ITestBase,
                                   IActivationFactory, ITestWinRt, ITestDual> {
public:
    explicit Everything(Life& life) : m_life(life) { InterlockedIncrement(&m_life.made); }

    void onLastRelease() {
        m_life.destroyedWhenHookRan = m_life.destroyed;
        InterlockedIncrement(&m_life.hooks);
    }

    HRESULT STDMETHODCALLTYPE QueryService(REFGUID, REFIID, void**) override { return E_NOTIMPL; }
    int STDMETHODCALLTYPE base() override { return 1; }
    int STDMETHODCALLTYPE derived() override { return 2; }
    HRESULT STDMETHODCALLTYPE ActivateInstance(IInspectable**) override { return E_NOTIMPL; }
    int STDMETHODCALLTYPE winRt() override { return 3; }
    int STDMETHODCALLTYPE dual() override { return 4; }

private:
    ~Everything() override { InterlockedIncrement(&m_life.destroyed); }

    Life& m_life;
};

// An object with neither a WinRT nor a dual interface, and no hook.
class Plain final : public vexlo::win::ComObject<Plain, ITestBase, IServiceProvider> {
public:
    explicit Plain(Life& life) : m_life(life) {}
    int STDMETHODCALLTYPE base() override { return 1; }
    HRESULT STDMETHODCALLTYPE QueryService(REFGUID, REFIID, void**) override { return E_NOTIMPL; }

private:
    ~Plain() override { InterlockedIncrement(&m_life.destroyed); }

    Life& m_life;
};

// An object that its scope owns.
class Scoped final : public vexlo::win::UncountedComObject<ITestBase> {
public:
    int STDMETHODCALLTYPE base() override { return 1; }
};

// Every pointer a caller can hold to `object`, one per listed interface.
std::vector<IUnknown*> entriesOf(Everything* object) {
    return {static_cast<IServiceProvider*>(object), static_cast<ITestDerived*>(object),
            static_cast<IActivationFactory*>(object), static_cast<ITestWinRt*>(object),
            static_cast<ITestDual*>(object)};
}

// Asks `entry` for `iid`, gives back the reference it got, and yields what
// it answered (null on failure, with the result in `result`).
void* ask(IUnknown* entry, const IID& iid, HRESULT& result) {
    void* answer = &result; // anything but null: a failure must clear it
    result = entry->QueryInterface(iid, &answer);
    if (SUCCEEDED(result))
        static_cast<IUnknown*>(answer)->Release();
    return answer;
}

struct AnswerCase {
    const char* name;
    IID iid;
    // The pointer the object answers with; null for none.
    void* (*expected)(Everything* object);
};

const AnswerCase kAnswers[] = {
    {"IUnknown, through the first listed interface", __uuidof(IUnknown),
     [](Everything* o) -> void* {
         return static_cast<IUnknown*>(static_cast<IServiceProvider*>(o));
     }},
    {"a system interface", __uuidof(IServiceProvider),
     [](Everything* o) -> void* { return static_cast<IServiceProvider*>(o); }},
    {"an interface declared by hand", idOf<ITestDerived>(),
     [](Everything* o) -> void* { return static_cast<ITestDerived*>(o); }},
    {"a listed base, through the interface that carries it", idOf<ITestBase>(),
     [](Everything* o) -> void* { return static_cast<ITestBase*>(static_cast<ITestDerived*>(o)); }},
    {"a WinRT interface", __uuidof(IActivationFactory),
     [](Everything* o) -> void* { return static_cast<IActivationFactory*>(o); }},
    {"a second WinRT interface", idOf<ITestWinRt>(),
     [](Everything* o) -> void* { return static_cast<ITestWinRt*>(o); }},
    {"IInspectable, through the first WinRT interface", __uuidof(IInspectable),
     [](Everything* o) -> void* {
         return static_cast<IInspectable*>(static_cast<IActivationFactory*>(o));
     }},
    {"a dual interface", idOf<ITestDual>(),
     [](Everything* o) -> void* { return static_cast<ITestDual*>(o); }},
    {"IDispatch, through the dual interface", __uuidof(IDispatch),
     [](Everything* o) -> void* { return static_cast<IDispatch*>(static_cast<ITestDual*>(o)); }},
    {"an unlisted interface", __uuidof(IClassFactory),
     [](Everything*) -> void* { return nullptr; }},
    {"an unlisted WinRT interface", __uuidof(IAsyncInfo),
     [](Everything*) -> void* { return nullptr; }},
};

TEST(ComObject, AnswersEachIdThroughEveryInterfaceWithOnePointer) {
    Life life;
    Everything* const object = new Everything(life);
    for (const AnswerCase& row : kAnswers) {
        SCOPED_TRACE(row.name);
        for (IUnknown* const entry : entriesOf(object)) {
            HRESULT result = E_FAIL;
            EXPECT_EQ(ask(entry, row.iid, result), row.expected(object));
            EXPECT_EQ(result, row.expected(object) ? S_OK : E_NOINTERFACE);
        }
    }
    EXPECT_EQ(object->Release(), 0u) << "a question kept a reference or gave one back too many";
    EXPECT_EQ(life.destroyed, 1);
}

TEST(ComObject, AnswersWithPointersThatCallTheirOwnInterfacesMethods) {
    Life life;
    Everything* const object = new Everything(life);
    HRESULT result = E_FAIL;
    IUnknown* const entry = static_cast<ITestDual*>(object);
    EXPECT_EQ(static_cast<ITestBase*>(ask(entry, idOf<ITestBase>(), result))->base(), 1);
    EXPECT_EQ(static_cast<ITestDerived*>(ask(entry, idOf<ITestDerived>(), result))->derived(), 2);
    EXPECT_EQ(static_cast<ITestWinRt*>(ask(entry, idOf<ITestWinRt>(), result))->winRt(), 3);
    EXPECT_EQ(static_cast<ITestDual*>(ask(entry, idOf<ITestDual>(), result))->dual(), 4);
    object->Release();
}

TEST(ComObject, AnswersNeitherIInspectableNorIDispatchWithoutAnInterfaceOfTheirs) {
    Life life;
    Plain* const object = new Plain(life);
    for (const IID& iid : {__uuidof(IInspectable), __uuidof(IDispatch)}) {
        HRESULT result = S_OK;
        EXPECT_EQ(ask(static_cast<IServiceProvider*>(object), iid, result), nullptr);
        EXPECT_EQ(result, E_NOINTERFACE);
    }
    HRESULT result = E_FAIL;
    EXPECT_EQ(ask(static_cast<IServiceProvider*>(object), __uuidof(IUnknown), result),
              static_cast<IUnknown*>(static_cast<ITestBase*>(object)));
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(life.destroyed, 1);
}

TEST(ComObject, RefusesANullOutPointerWithoutTakingAReference) {
    Life life;
    Everything* const object = new Everything(life);
    EXPECT_EQ(object->QueryInterface(__uuidof(IUnknown), nullptr), E_POINTER);
    EXPECT_EQ(object->AddRef(), 2u);
    object->Release();
    object->Release();
}

TEST(ComObject, CountsOneObjectsReferencesFromTheCreatorsOne) {
    Life life;
    Everything* const object = new Everything(life);
    IUnknown* const dual = static_cast<ITestDual*>(object);
    IUnknown* const service = static_cast<IServiceProvider*>(object);
    EXPECT_EQ(dual->AddRef(), 2u);
    EXPECT_EQ(service->AddRef(), 3u) << "each interface counted on its own";
    EXPECT_EQ(dual->Release(), 2u);
    void* answer = nullptr;
    ASSERT_EQ(service->QueryInterface(__uuidof(IInspectable), &answer), S_OK);
    EXPECT_EQ(service->AddRef(), 4u) << "an answer gives the caller a reference";
    EXPECT_EQ(service->QueryInterface(__uuidof(IClassFactory), &answer), E_NOINTERFACE);
    EXPECT_EQ(service->AddRef(), 5u) << "a refusal gives none";
    for (ULONG left = 4; left > 0; --left)
        EXPECT_EQ(service->Release(), left);
    EXPECT_EQ(life.destroyed, 0) << "gone while the creator held its reference";
    EXPECT_EQ(service->Release(), 0u);
    EXPECT_EQ(life.destroyed, 1);
}

// Runs `step` kPerThread times on each of four threads, started together.
const ULONG kPerThread = 200000;
template <typename Step> void onFourThreadsAtOnce(Step step) {
    std::atomic<int> waiting{4};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&waiting, step] {
            for (--waiting; waiting > 0;)
                std::this_thread::yield();
            for (ULONG i = 0; i < kPerThread; ++i)
                step();
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}

TEST(ComObject, CountsReferencesTakenAndGivenBackOnSeveralThreadsAtOnce) {
    // Taken all, then given back all: a count that loses one shows it by
    // the count it yields, and never ends the object under the threads.
    Life life;
    Everything* const object = new Everything(life);
    onFourThreadsAtOnce([object] { static_cast<ITestWinRt*>(object)->AddRef(); });
    EXPECT_EQ(object->AddRef(), 4 * kPerThread + 2);
    EXPECT_EQ(object->Release(), 4 * kPerThread + 1);
    onFourThreadsAtOnce([object] { static_cast<ITestDual*>(object)->Release(); });
    EXPECT_EQ(life.destroyed, 0);
    EXPECT_EQ(object->AddRef(), 2u);
    object->Release();
    EXPECT_EQ(object->Release(), 0u);
    EXPECT_EQ(life.destroyed, 1);
}

TEST(ComObject, EndsAtTheLastReleaseOnceAfterItsHook) {
    Life life;
    Everything* const object = new Everything(life);
    static_cast<ITestWinRt*>(object)->AddRef();
    EXPECT_EQ(static_cast<ITestDual*>(object)->Release(), 1u);
    EXPECT_EQ(life.hooks, 0);
    EXPECT_EQ(life.destroyed, 0);
    EXPECT_EQ(static_cast<ITestDerived*>(object)->Release(), 0u);
    EXPECT_EQ(life.made, 1);
    EXPECT_EQ(life.hooks, 1);
    EXPECT_EQ(life.destroyedWhenHookRan, 0) << "the hook ran on an object already gone";
    EXPECT_EQ(life.destroyed, 1);
}

TEST(ComObject, LeavesAnUncountedObjectToItsOwner) {
    Scoped object;
    EXPECT_EQ(object.AddRef(), 2u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(object.Release(), 1u);
    HRESULT result = E_FAIL;
    EXPECT_EQ(ask(&object, __uuidof(IUnknown), result), static_cast<IUnknown*>(&object));
    EXPECT_EQ(ask(&object, idOf<ITestBase>(), result), static_cast<ITestBase*>(&object));
    EXPECT_EQ(object.base(), 1) << "the object survives every release";
}

} // namespace
