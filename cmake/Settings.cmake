# Site addresses, advert units and store identifiers.
