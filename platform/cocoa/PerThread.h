// State the frameworks keep for each thread (its autorelease pools, its run loop, its drawing
// contexts …), made on the thread's first use and ended with the thread.
//
// Not a C++ thread-local object with a destructor: the C library registers such a destructor
// with the dynamic loader, under the loader's lock, on the thread's first touch. A closing
// library holds that lock while its static destructors stop the threads it started, so a thread
// that touched the frameworks for the first time as it stopped would wait for the lock for ever
// and the close for the thread. A key of the thread library takes no lock of the loader.
#pragma once

#include <pthread.h>

namespace cocoa
{

template <class T> class PerThread
{
public:
    PerThread() { pthread_key_create(&__key, &PerThread::__end); }
    // Never destroyed: threads may end after the process's static destructors ran.
    ~PerThread() = delete;
    PerThread(const PerThread&) = delete;
    PerThread& operator=(const PerThread&) = delete;

    // The calling thread's state, made on first use (again if its end is under way: what the
    // end of the first lets go of may touch it, and the thread library ends it once more).
    T& get()
    {
        void* state = pthread_getspecific(__key);
        if (state == nullptr)
        {
            state = new T;
            pthread_setspecific(__key, state);
        }
        return *static_cast<T*>(state);
    }
    // The calling thread's state, or null when it has none.
    T* find() const { return static_cast<T*>(pthread_getspecific(__key)); }

private:
    static void __end(void* state) { delete static_cast<T*>(state); }

    pthread_key_t __key;
};

} // namespace cocoa
