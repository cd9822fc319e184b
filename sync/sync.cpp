// The wire records' sources are added by the folders of this layer.
