#include "sessions/LateAnswers.h"

#include <utility>

#include "win/ExclusiveLock.h"

namespace vexlo::sessions {

void LateAnswers::release() {
    if (InterlockedDecrement(&m_refs) == 0)
        delete this;
}

void LateAnswers::note(const std::wstring& id, bool pause, IAsyncOperation<boolean>* operation) {
    operation->AddRef();
    LateAnswer answer{id, pause, vexlo::win::ComPtr<IAsyncOperation<boolean>>::adopt(operation)};
    vexlo::win::ExclusiveLock hold(m_lock);
    if (!m_closed)
        m_answers.push_back(std::move(answer));
}

bool LateAnswers::any() {
    vexlo::win::ExclusiveLock hold(m_lock);
    return !m_answers.empty();
}

std::vector<LateAnswer> LateAnswers::take() {
    std::vector<LateAnswer> taken;
    vexlo::win::ExclusiveLock hold(m_lock);
    taken.swap(m_answers);
    return taken;
}

void LateAnswers::close() {
    std::vector<LateAnswer> dropped;
    vexlo::win::ExclusiveLock hold(m_lock);
    m_closed = true;
    dropped.swap(m_answers);
}

} // namespace vexlo::sessions
