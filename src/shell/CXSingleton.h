// Base of the classes that exist at most once; the instance is reached through ms_pSingleton.
#pragma once

template <class T> class CXSingleton {
public:
    static T* ms_pSingleton;

    CXSingleton() = default;
    // Clears the pointer whatever it points to: creators delete the old instance first.
    virtual ~CXSingleton() { ms_pSingleton = nullptr; }

    CXSingleton(const CXSingleton&) = delete;
    CXSingleton& operator=(const CXSingleton&) = delete;

    // Deletes the instance when there is one.
    static void DeleteSingleton() {
        if (ms_pSingleton) delete ms_pSingleton;
    }
};

template <class T> T* CXSingleton<T>::ms_pSingleton = nullptr;

// Deletes the old instance of T, if any, then makes a new one (its constructor registers it).
template <class T> T* MakeSingleton() {
    CXSingleton<T>::DeleteSingleton();
    return new T();
}
