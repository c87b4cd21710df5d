#include "text/failure.h"

#include <utility>

namespace vedholt {

Failure::Failure(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8())
{
}

} // namespace vedholt
