// The lines of a movement list. A million short lines as separate strings cost several times
// their text in headers and allocations; here they share one buffer and a table of where each
// ends, and are read back as views.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace morvela {

class RigheMemo {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const RigheMemo* righe, std::size_t i) : righe_(righe), i_(i) {}

        std::string_view operator*() const { return (*righe_)[i_]; }
        std::string_view operator[](difference_type n) const { return (*righe_)[i_ + n]; }
        const_iterator& operator++()
        {
            ++i_;
            return *this;
        }
        const_iterator operator++(int)
        {
            auto prima = *this;
            ++i_;
            return prima;
        }
        const_iterator& operator--()
        {
            --i_;
            return *this;
        }
        const_iterator operator--(int)
        {
            auto prima = *this;
            --i_;
            return prima;
        }
        const_iterator& operator+=(difference_type n)
        {
            i_ += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n)
        {
            i_ -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator a, difference_type n) { return a += n; }
        friend const_iterator operator+(difference_type n, const_iterator a) { return a += n; }
        friend const_iterator operator-(const_iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b)
        {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const_iterator a, const_iterator b) { return a.i_ == b.i_; }
        friend auto operator<=>(const_iterator a, const_iterator b) { return a.i_ <=> b.i_; }

    private:
        const RigheMemo* righe_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = std::size_t;

    RigheMemo() = default;
    RigheMemo(std::initializer_list<std::string_view> righe);
    // The lists as the windows and tests hand them over.
    RigheMemo(const std::vector<std::string>& righe);  // NOLINT(google-explicit-constructor)

    std::string_view operator[](std::size_t i) const
    {
        return std::string_view(testo_).substr(inizio(i), fini_[i] - inizio(i));
    }
    std::string_view back() const { return (*this)[size() - 1]; }
    std::size_t size() const { return fini_.size(); }
    bool empty() const { return fini_.empty(); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Inline: a file's reader adds a million lines through here.
    void push_back(std::string_view riga)
    {
        testo_.append(riga);
        fini_.push_back(testo_.size());
    }
    void pop_back();
    void clear();
    // Room for this many lines holding this many bytes in all, so that growing never copies.
    void reserve(std::size_t righe, std::size_t byte);

    // The lines as separate strings, for the windows' lists.
    std::vector<std::string> stringhe() const;

    friend bool operator==(const RigheMemo& a, const RigheMemo& b)
    {
        return a.fini_ == b.fini_ && a.testo_ == b.testo_;
    }

private:
    std::size_t inizio(std::size_t i) const { return i == 0 ? 0 : fini_[i - 1]; }

    std::string testo_;
    std::vector<std::size_t> fini_;
};

}  // namespace morvela
