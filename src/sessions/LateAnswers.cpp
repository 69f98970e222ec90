#include "sessions/LateAnswers.h"

#include <utility>

namespace vexlo::sessions {

namespace {

class Exclusive {
public:
    explicit Exclusive(SRWLOCK& lock) : m_lock(lock) { AcquireSRWLockExclusive(&m_lock); }
    ~Exclusive() { ReleaseSRWLockExclusive(&m_lock); }
    Exclusive(const Exclusive&) = delete;
    Exclusive& operator=(const Exclusive&) = delete;

private:
    SRWLOCK& m_lock;
};

} // namespace

void LateAnswers::release() {
    if (InterlockedDecrement(&m_refs) == 0)
        delete this;
}

void LateAnswers::note(const std::wstring& id, bool pause, IAsyncOperation<boolean>* operation) {
    operation->AddRef();
    LateAnswer answer{id, pause, vexlo::win::ComPtr<IAsyncOperation<boolean>>::adopt(operation)};
    Exclusive hold(m_lock);
    if (!m_closed)
        m_answers.push_back(std::move(answer));
}

bool LateAnswers::any() {
    Exclusive hold(m_lock);
    return !m_answers.empty();
}

std::vector<LateAnswer> LateAnswers::take() {
    std::vector<LateAnswer> taken;
    Exclusive hold(m_lock);
    taken.swap(m_answers);
    return taken;
}

void LateAnswers::close() {
    std::vector<LateAnswer> dropped;
    Exclusive hold(m_lock);
    m_closed = true;
    dropped.swap(m_answers);
}

} // namespace vexlo::sessions
