// The physics library times every island of every step for a profile the game never reads; its
// clock reads cost a check about a sixth of its time. The checker's programs take these three
// in place of the library's (it calls them through its symbol table), and the profile reads 0.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const
{
    return 0;
}
